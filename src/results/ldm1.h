#pragma once
// The result data module: owns the result tables.
#include <QObject>

namespace kog {

class TLDM1 : public QObject {
    Q_OBJECT
public:
    explicit TLDM1(QObject *parent = nullptr);
    // Opens the result store (tables and their files).
    void Open();
    // Saves and closes the result store.
    void Absp();
    bool IsOpen() const { return FOpen; }

private:
    bool FOpen = false;
};

} // namespace kog
