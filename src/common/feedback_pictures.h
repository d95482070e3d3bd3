#pragma once
// The small pictures on the message panel that go with an answer, drawn on a
// transparent background at any size (the panel uses 37 for the faces and 24
// for the bulb).
#include <QPixmap>

namespace kog {

// A laughing yellow face (right answer, left of the message).
QPixmap LaughingFacePicture(int size);
// A glowing light bulb (right answer, right of the message).
QPixmap BulbPicture(int size);
// A calm, smiling yellow face (wrong answer).
QPixmap CalmFacePicture(int size);

} // namespace kog
