#pragma once
// One invisible "media player" of the main window: a PCM WAV file that is
// played without waiting for its end.
#include <QAudioFormat>
#include <QByteArray>
#include <QObject>
#include <QString>

class QAudioSink;
class QBuffer;

namespace kog {

// TVELSoundPlayer: plays one sound file without waiting for its end.
class TVELSoundPlayer : public QObject {
    Q_OBJECT
public:
    explicit TVELSoundPlayer(QObject *parent = nullptr);
    ~TVELSoundPlayer() override;

    // Reads the samples of FileName; false (and closed) when the file is
    // missing, empty, unreadable or not a PCM WAV file. The samples are read
    // here, on the caller's thread, so nothing of the file is still being
    // read in the background when the player is closed or the program ends.
    bool Open(const QString &FileName);
    void Close();
    bool IsOpen() const { return FOpen; }
    // The samples read by Open and their format.
    const QByteArray &Samples() const { return FSamples; }
    const QAudioFormat &Format() const { return FFormat; }
    QString FileName() const { return FFileName; }

    // Starts the sound on the default audio output and returns at once; does
    // nothing when not open or when there is no audio output.
    void Play();

private:
    bool FOpen = false;
    QString FFileName;
    QAudioFormat FFormat;
    QByteArray FSamples;
    QAudioSink *FSink = nullptr;
    QBuffer *FBuffer = nullptr;
};

} // namespace kog
