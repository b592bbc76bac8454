import ui, chars, dog, faces, items, chapters, landmark, battlefield
ui.build(); chars.build(); dog.build(); faces.build(); items.build(); chapters.build(); landmark.build(); battlefield.build()
