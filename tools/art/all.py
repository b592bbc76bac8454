import ui, chars, dog, faces, items, chapters, forest, advance, landmark, babyroom02, battlefield, battlefield02, icon
ui.build(); chars.build(); dog.build(); faces.build(); items.build(); chapters.build(); forest.build(); advance.build(); landmark.build(); babyroom02.build(); battlefield.build(); battlefield02.build(); icon.build()
