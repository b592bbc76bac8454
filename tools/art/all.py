import ui, chars, dog, faces, items, chapters, forest
ui.build(); chars.build(); dog.build(); faces.build(); items.build(); chapters.build(); forest.build()
