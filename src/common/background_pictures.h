#pragma once
// The two built-in backgrounds of the big mode, drawn at build time and kept
// in the program's resources.
#include <QImage>
#include <QString>

namespace kog {

// Resource paths, the same for the game and the tests.
inline const QString ParkPicturePath = QStringLiteral(":/pictures/park.jpg");
inline const QString StoneTilePath = QStringLiteral(":/pictures/stone_tile.png");

// The park landscape, 2560 x 1920; decoded on first use and kept.
const QImage &ParkPicture();

// The stone tile, 80 x 80, seamless; decoded on first use and kept.
const QImage &StoneTile();

} // namespace kog
