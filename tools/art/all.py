import ui, chars, dog, faces, items, chapters, landmark, babyroom02
ui.build(); chars.build(); dog.build(); faces.build(); items.build(); chapters.build(); landmark.build(); babyroom02.build()
