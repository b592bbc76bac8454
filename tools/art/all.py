import ui, chars, dog, faces, items, chapters, forest, advance, landmark, babyroom02, battlefield, battlefield02, reconcile, park, icon
ui.build(); chars.build(); dog.build(); faces.build(); items.build(); chapters.build(); forest.build(); advance.build(); landmark.build(); babyroom02.build(); battlefield.build(); battlefield02.build(); reconcile.build(); park.build(); icon.build()
