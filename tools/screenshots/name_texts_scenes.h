#pragma once
// Scenes of the exercises reached from "Weitere Übungen".
class QString;

namespace kog {
class TfrmMain;

// nametexts: the submenu open, a story being read, a question with its five
// names, one answered, and graphic recognition entered from the submenu.
void NameTextsScenes(TfrmMain *w, const QString &OutDir);
} // namespace kog
