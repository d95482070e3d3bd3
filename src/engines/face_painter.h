#pragma once
// The face generator of the faces exercise: a record of face parameters drawn
// at random and a painter that draws the record into a picture.
#include "colors.h"
#include "random.h"

#include <QPixmap>
#include <QSize>
#include <QtGlobal>

class QPainter;

namespace kog {

// One face. All sizes are percentages of the picture's width W or height H.
// The fields keep their order and widths (booleans and the style are one byte).
struct TFaceParams {
    bool HasHair = false;       //  1 draw the hair strokes
    bool HairLow = false;       //  2 hair strokes end 6 pixels higher
    bool HairOn = true;         //  3 second condition for the hair
    quint8 HairStyle = 0;       //  4 0..2: where the strokes start
    qint32 HairInset = 0;       //  5 pixels left free at both sides of the hair
    qint32 EyeSpacing = 0;      //  6 % of W: gap between the eyes
    qint32 EyeWidth = 0;        //  7 % of W
    qint32 EyeHeight = 0;       //  8 % of H
    qint32 EyeTop = 0;          //  9 % of H: top of the eyes
    TColor IrisColour = 0;      // 10 fill of the irises
    bool Eyelids = false;       // 11 draw eyelid arcs
    qint32 Wrinkles = 0;        // 12 number of forehead lines (at most 3 are drawn)
    qint32 WrinkleWidth = 0;    // 13 % of W: length of the forehead lines
    qint32 BrowGap = 0;         // 14 % of H: how far the brows sit above the eyes
    qint32 Spare = 0;           // 15 drawn but not used by the painter
    bool BrowUpper = false;     // 16 which half of the brow ellipse is drawn
    qint32 BrowTilt = 0;        // 17 % of H: slants the brows
    qint32 NoseWidth = 0;       // 18 % of W
    qint32 NoseTop = 0;         // 19 % of H
    qint32 NoseLength = 0;      // 20 % of H: height of the nose ellipse
    qint32 NoseStart = 0;       // 21 % of H: start of the nose arc
    qint32 NoseEnd = 0;         // 22 % of H: end of the nose arc
    bool CheekLines = false;    // 23 draw the two cheek lines
    qint32 CheekTop = 0;        // 24 % of H: upper end of the cheek lines
    qint32 CheekLength = 0;     // 25 % of H: vertical length of the cheek lines
    qint32 CheekSpread = 0;     // 26 % of W: distance of the cheek lines from the middle
    qint32 CheekSlant = 0;      // 27 % of W: sideways run of the cheek lines
    qint32 MouthTop = 0;        // 28 % of H
    qint32 MouthHeight = 0;     // 29 % of H: height of the mouth ellipses
    qint32 MouthWidth = 0;      // 30 % of W
    qint32 MouthStartDepth = 0; // 31 start point of the mouth arcs
    qint32 MouthEndDepth = 0;   // 32 end point of the mouth arcs

    bool operator==(const TFaceParams &) const = default;
};

// Whether two records paint the same face: equal in every field the painter
// reads (all but Spare).
bool SameFace(const TFaceParams &A, const TFaceParams &B);

// A random face; Hard is "Stufe 2": all faces more alike (hair, upper brows
// and cheek lines always, a hair inset of 3, and narrower ranges).
TFaceParams RandomFace(bool Hard, TRandomSource &Random);

// Paints the face into the whole picture of the given size (logical pixels),
// in 13 steps from the background to the mouth.
void PaintFace(QPainter &Painter, QSize Size, const TFaceParams &Face);

// A pixmap of the face at the logical size, painted at the device pixel ratio
// (so it stays crisp on a HiDPI screen).
QPixmap FacePixmap(const TFaceParams &Face, QSize LogicalSize, qreal DevicePixelRatio);
// Paints the face into a pixmap that is kept from task to task (a picture of
// the grid), reusing its buffer when size and ratio fit: a fresh buffer per
// face costs page faults that outweigh the painting at a ratio of 2.
void RepaintFacePixmap(QPixmap &Pixmap, const TFaceParams &Face, QSize LogicalSize, qreal DevicePixelRatio);

} // namespace kog
