<<<<<<< HEAD
import ui, chars, dog, faces, items, chapters, landmark, battlefield
ui.build(); chars.build(); dog.build(); faces.build(); items.build(); chapters.build(); landmark.build(); battlefield.build()
=======
import ui, chars, dog, faces, items, chapters, forest, advance, landmark
ui.build(); chars.build(); dog.build(); faces.build(); items.build(); chapters.build(); forest.build(); advance.build(); landmark.build()
>>>>>>> main
