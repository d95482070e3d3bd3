#pragma once
// Small helpers shared by the fuzz targets.
#include "dialog_service.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace kog::fuzz {

// A folder of this process for the files a target writes; removed at exit.
inline const QString &WorkFolder() {
    static QTemporaryDir dir;
    static const QString path = dir.path() + QLatin1Char('/');
    return path;
}

// Writes the bytes to a file of the work folder and returns its name.
inline QString WriteFile(const char *name, const uint8_t *data, size_t size) {
    const QString path = WorkFolder() + QString::fromLatin1(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    f.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    return path;
}

// Questions to the player are answered at once (a target has no window).
inline void AnswerDialogs() {
    static bool done = false;
    if (done) return;
    done = true;
    SetDialogHandler([](const TDialogRequest &) { return TModalResult::mrOK; });
}

// A broken promise: report it and stop, so the fuzzer keeps the input.
[[noreturn]] inline void Broken(const char *what, const QString &detail = QString()) {
    std::fprintf(stderr, "broken: %s %s\n", what, detail.toUtf8().constData());
    std::abort();
}

} // namespace kog::fuzz
