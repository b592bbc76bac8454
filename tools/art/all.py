import ui, chars, dog, faces, items, chapters
ui.build(); chars.build(); dog.build(); faces.build(); items.build(); chapters.build()
