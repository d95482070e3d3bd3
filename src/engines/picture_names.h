#pragma once
// The grid pictures of the faces and graphic-recognition pages are named
// "Image<n>"; their click handlers take the number from the name.
#include <QString>

namespace kog {

// The picture's number: its name without the first five characters
// ("Image17" gives 17); 0 when the rest is not a number.
inline int PictureNumberFromName(const QString &Name) { return Name.mid(5).toInt(); }

inline QString PictureName(int Number) { return QStringLiteral("Image%1").arg(Number); }

} // namespace kog
