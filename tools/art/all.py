import ui, chars, dog, faces, items, chapters, battlefield
ui.build(); chars.build(); dog.build(); faces.build(); items.build(); chapters.build(); battlefield.build()
