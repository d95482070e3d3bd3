#pragma once
// Scenes of what a wrong answer shows, and of the three name-text stories.
#include <QStringList>

namespace kog {
class TfrmMain;

// solutions: a wrong answer on the faces, graphic recognition (numbers and
// "Stufe 2"), bubble count, memorise text and name texts, each on the
// default blue, on "Marineblau" and on yellow.
// stories: each of the three stories as it is read, with several names.
void SolutionScenes(TfrmMain *w, const QString &OutDir, const QStringList &Scenes);
} // namespace kog
