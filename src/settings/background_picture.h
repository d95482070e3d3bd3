#pragma once
// The big mode's background: which of the four kinds to show, and the
// picture for the park or the player's own picture file.
#include "declarations.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace kog {

// What the window shows around the exercise area.
enum class TBackgroundShow : std::uint8_t {
    Picture,      // the picture, stretched over the window (imgGroMoBckGr)
    StoneField,   // the tiles of the stone field (eCoverPntBxGesHiGr1)
    WindowColour, // neither: the window's own colour shows
    Unchanged,    // an unknown kind: leave the background as it is
};

struct TBackgroundPicture {
    TBackgroundShow Show = TBackgroundShow::Unchanged;
    // The picture to show when Show is Picture: the park or the own picture.
    QImage Picture;
    // Notices for the player, to be shown one after the other; empty when the
    // background came out as asked.
    QStringList Messages;
};

// Own pictures with more pixels than this are refused before they are decoded.
inline constexpr qint64 MaxOwnPicturePixels = 100'000'000;

// Works out the background of the given kind; ownPictureFile matters only for
// hgbaEigenBild. An own picture that is missing, cannot be decoded (damaged,
// empty, not a picture, a format we cannot read) or is too big falls back to
// the park picture with two messages. Never throws.
TBackgroundPicture LoadBackgroundPicture(TVELKOGHiGruBildMode mode, const QString &ownPictureFile);

// Name filters for the dialog that picks an own picture: first all the
// picture formats this program can read, then single formats.
QStringList OwnPictureNameFilters();

} // namespace kog
