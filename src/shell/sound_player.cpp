#include "sound_player.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QSoundEffect>
#include <QUrl>

#include <utility>

namespace kog {

namespace {

quint16 Le16(const char *b) {
    return quint16(quint8(b[0]) | (quint16(quint8(b[1])) << 8));
}

quint32 Le32(const char *b) {
    return quint32(quint8(b[0])) | (quint32(quint8(b[1])) << 8) |
           (quint32(quint8(b[2])) << 16) | (quint32(quint8(b[3])) << 24);
}

constexpr quint16 WaveFormatPcm = 0x0001;
constexpr quint16 WaveFormatExtensible = 0xFFFE;

// Checks the contents of a "fmt " chunk.
bool IsPcmFormat(const QByteArray &fmt) {
    if (fmt.size() < 16) return false;
    const char *b = fmt.constData();
    quint16 tag = Le16(b);
    const quint16 channels = Le16(b + 2);
    const quint32 rate = Le32(b + 4);
    const quint16 bits = Le16(b + 14);
    if (tag == WaveFormatExtensible) {
        // The sub-format GUID begins with the real format tag.
        if (fmt.size() < 26) return false;
        tag = Le16(b + 24);
    }
    return tag == WaveFormatPcm && channels >= 1 && rate > 0 &&
           (bits == 8 || bits == 16 || bits == 24 || bits == 32);
}

// True when the file starts with a RIFF/WAVE header whose format chunk names
// PCM samples and which has a data chunk with samples in it. The effect loads
// its file in the background, so this check is what tells in time whether the
// file will play.
bool IsPcmWaveFile(const QString &FileName) {
    QFile f(FileName);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray head = f.read(12);
    if (head.size() != 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE") return false;
    bool fmtOk = false;
    // Walk the chunks: "fmt " must come before "data"; others are skipped.
    while (true) {
        const QByteArray chunk = f.read(8);
        if (chunk.size() != 8) return false;
        const QByteArray id = chunk.left(4);
        const quint32 len = Le32(chunk.constData() + 4);
        if (id == "data") return fmtOk && len > 0 && !f.atEnd();
        if (id == "fmt ") {
            if (len > 1024) return false;
            const QByteArray fmt = f.read(len);
            if (fmt.size() != qsizetype(len) || !IsPcmFormat(fmt)) return false;
            fmtOk = true;
            if ((len & 1) && !f.seek(f.pos() + 1)) return false;
            continue;
        }
        const qint64 next = f.pos() + qint64(len) + (len & 1);
        if (next >= f.size() || !f.seek(next)) return false;
    }
}

// Effects closed while their sample was still loading. The toolkit loads a
// sample on a thread of its own; an effect deleted before that is done leaves
// the half-loaded sample and its reader behind for good. Such an effect is
// deleted once its loading has ended, and at the latest when the program ends.
QSet<QSoundEffect *> &ClosedWhileLoading() {
    static QSet<QSoundEffect *> effects;
    return effects;
}

void DeleteClosedEffects() {
    const QSet<QSoundEffect *> effects = std::exchange(ClosedWhileLoading(), {});
    qDeleteAll(effects);
}

void RetireEffect(QSoundEffect *effect) {
    if (effect->status() != QSoundEffect::Loading) {
        delete effect;
        return;
    }
    static const bool registered = [] {
        qAddPostRoutine(DeleteClosedEffects);
        return true;
    }();
    Q_UNUSED(registered);
    effect->stop();
    effect->setParent(nullptr);
    ClosedWhileLoading().insert(effect);
    QObject::connect(effect, &QObject::destroyed, [effect] { ClosedWhileLoading().remove(effect); });
    QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect] {
        if (effect->status() != QSoundEffect::Loading) effect->deleteLater();
    });
}

} // namespace

TVELSoundPlayer::TVELSoundPlayer(QObject *parent) : QObject(parent) {}

TVELSoundPlayer::~TVELSoundPlayer() { Close(); }

bool TVELSoundPlayer::Open(const QString &FileName) {
    Close();
    if (!IsPcmWaveFile(FileName)) return false;
    FEffect = new QSoundEffect(this);
    FEffect->setSource(QUrl::fromLocalFile(FileName));
    FFileName = FileName;
    return true;
}

void TVELSoundPlayer::Close() {
    if (FEffect) RetireEffect(FEffect);
    FEffect = nullptr;
    FFileName.clear();
}

void TVELSoundPlayer::Play() {
    if (!FEffect) return;
    // An effect that is still loading plays as soon as it is ready; without an
    // audio device it simply stays silent.
    FEffect->play();
}

} // namespace kog
