import ui, chars, dog, faces, items, chapters, forest, advance, landmark
ui.build(); chars.build(); dog.build(); faces.build(); items.build(); chapters.build(); forest.build(); advance.build(); landmark.build()
