/*
 * Each picture is decoded from its resource path on its first call, and the same image is returned
 * on every later call.
 */
#include "background_pictures.h"

namespace kog {

const QImage &ParkPicture() {
    static const QImage Picture(ParkPicturePath);
    return Picture;
}

const QImage &StoneTile() {
    static const QImage Tile(StoneTilePath);
    return Tile;
}

} // namespace kog
