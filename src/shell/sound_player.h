#pragma once
// One invisible "media player" of the main window: a PCM WAV file that is
// played without waiting for its end.
#include <QObject>
#include <QString>

class QSoundEffect;

namespace kog {

// TVELSoundPlayer: plays one sound file without waiting for its end.
class TVELSoundPlayer : public QObject {
    Q_OBJECT
public:
    explicit TVELSoundPlayer(QObject *parent = nullptr);
    ~TVELSoundPlayer() override;

    // Opens FileName; false (and closed) when the file is missing, empty,
    // unreadable or not a PCM WAV file.
    bool Open(const QString &FileName);
    void Close();
    bool IsOpen() const { return FEffect != nullptr; }
    QString FileName() const { return FFileName; }

    // Starts the sound and returns at once; does nothing when not open.
    void Play();

private:
    QSoundEffect *FEffect = nullptr;
    QString FFileName;
};

} // namespace kog
