#include "sound_player.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QFile>
#include <QMediaDevices>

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
// Sound files of the game are a few seconds long; anything far larger is not one.
constexpr qint64 MaxWaveFileSize = 64 * 1024 * 1024;

// Reads the contents of a "fmt " chunk into Format (with the bits per sample
// in Bits); false unless it names integer PCM samples of 8, 16, 24 or 32 bits.
bool ReadPcmFormat(const QByteArray &fmt, QAudioFormat &Format, int &Bits) {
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
    if (tag != WaveFormatPcm || channels < 1 || rate == 0 || rate > 384000) return false;
    if (bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;
    Format.setChannelCount(channels);
    Format.setSampleRate(int(rate));
    // 24-bit samples are widened to 32 bits when the file is read.
    Format.setSampleFormat(bits == 8 ? QAudioFormat::UInt8 : bits == 16 ? QAudioFormat::Int16 : QAudioFormat::Int32);
    Bits = bits;
    return true;
}

QByteArray Widen24To32(const QByteArray &data) {
    QByteArray wide;
    wide.reserve(data.size() / 3 * 4);
    for (qsizetype i = 0; i + 2 < data.size(); i += 3) {
        wide.append('\0');
        wide.append(data.constData() + i, 3);
    }
    return wide;
}

// Reads a RIFF/WAVE file whose format chunk names PCM samples and which has a
// data chunk with whole samples in it: the samples into Samples, their format
// into Format. A data chunk that claims more than the file holds is taken as
// far as it goes.
bool ReadPcmWave(const QString &FileName, QAudioFormat &Format, QByteArray &Samples) {
    QFile f(FileName);
    if (!f.open(QIODevice::ReadOnly) || f.size() > MaxWaveFileSize) return false;
    const QByteArray head = f.read(12);
    if (head.size() != 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE") return false;
    bool fmtOk = false;
    int bits = 0;
    // Walk the chunks: "fmt " must come before "data"; others are skipped.
    while (true) {
        const QByteArray chunk = f.read(8);
        if (chunk.size() != 8) return false;
        const QByteArray id = chunk.left(4);
        const quint32 len = Le32(chunk.constData() + 4);
        if (id == "data") {
            if (!fmtOk) return false;
            QByteArray data = f.read(qMin<qint64>(len, f.size() - f.pos()));
            const int frameBytes = Format.channelCount() * bits / 8;
            data.truncate(data.size() - data.size() % frameBytes);
            if (data.isEmpty()) return false;
            Samples = bits == 24 ? Widen24To32(data) : data;
            return true;
        }
        if (id == "fmt ") {
            if (len > 1024) return false;
            const QByteArray fmt = f.read(len);
            if (fmt.size() != qsizetype(len) || !ReadPcmFormat(fmt, Format, bits)) return false;
            fmtOk = true;
            if ((len & 1) && !f.seek(f.pos() + 1)) return false;
            continue;
        }
        const qint64 next = f.pos() + qint64(len) + (len & 1);
        if (next >= f.size() || !f.seek(next)) return false;
    }
}

} // namespace

TVELSoundPlayer::TVELSoundPlayer(QObject *parent) : QObject(parent) {}

TVELSoundPlayer::~TVELSoundPlayer() { Close(); }

bool TVELSoundPlayer::Open(const QString &FileName) {
    Close();
    QAudioFormat format;
    QByteArray samples;
    if (!ReadPcmWave(FileName, format, samples)) return false;
    FFormat = format;
    FSamples = samples;
    FFileName = FileName;
    FOpen = true;
    return true;
}

void TVELSoundPlayer::Close() {
    if (FSink) {
        FSink->stop();
        delete FSink;
        FSink = nullptr;
    }
    delete FBuffer;
    FBuffer = nullptr;
    FSamples.clear();
    FFileName.clear();
    FOpen = false;
}

void TVELSoundPlayer::Play() {
    if (!FOpen) return;
    if (!FSink) {
        // Without an audio device the player simply stays silent.
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) return;
        FSink = new QAudioSink(device, FFormat, this);
        FBuffer = new QBuffer(&FSamples, this);
    }
    // A sound that is still playing starts again from its beginning.
    FSink->stop();
    FBuffer->close();
    if (!FBuffer->open(QIODevice::ReadOnly)) return;
    FSink->start(FBuffer);
}

} // namespace kog
