import ui, chars, dog, faces, items, chapters, forest, advance
ui.build(); chars.build(); dog.build(); faces.build(); items.build(); chapters.build(); forest.build(); advance.build()
