#pragma once
// The settings file as tests write and read it.
#include "declarations.h"

#include <QByteArray>

#include <functional>

namespace kog::test {

// Writes the settings file afresh: the defaults of its keys, changed by Change.
void WriteSettings(const std::function<void(TGlobalParam &)> &Change);
// Writes Bytes as the whole settings file (a file of another program or a damaged one).
void WriteSettings(const QByteArray &Bytes);
// The preferences the settings file holds, read as the program reads them.
TGlobalParam StoredSettings();
// The bytes of the settings file; empty when there is none.
QByteArray SettingsFileBytes();

} // namespace kog::test
