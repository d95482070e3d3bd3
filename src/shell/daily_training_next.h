#pragma once
// The short notice between two exercises of the daily training: "Als
// Nächstes: <exercise>". It goes on by itself after a few seconds; the player
// may go on at once or end the training.
#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;
class QTimer;

namespace kog {

class TfrmTagestrainingWeiter : public QDialog {
    Q_OBJECT
public:
    // The seconds the notice waits before the next exercise starts.
    static constexpr int WarteSekunden = 5;

    explicit TfrmTagestrainingWeiter(const QString &NaechsteUebung, QWidget *parent = nullptr);

    // True when the player ended the training here.
    bool TrainingBeendet() const { return FBeendet; }
    int RestSekunden() const { return FRest; }

    QLabel *lblNaechste = nullptr;
    QLabel *lblWarten = nullptr;
    QPushButton *btnWeiter = nullptr;
    QPushButton *btnBeenden = nullptr;
    QTimer *tmrWeiter = nullptr;

    static std::function<void(TfrmTagestrainingWeiter *)> OnShown;

public slots:
    // One second of waiting; at the end the training goes on.
    void tmrWeiterTimer();

    // Escape, the frame's close button and "Training beenden" end the training.
    void reject() override;

private:
    void ShowRest();

    int FRest = WarteSekunden;
    bool FBeendet = false;
};

// Shows the notice; true when the training goes on, false when the player ends it.
bool ShowTagestrainingWeiter(const QString &NaechsteUebung);

} // namespace kog
