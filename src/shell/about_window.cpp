/*
 * Builds the modal "Info" dialog: the program picture at the top left, beside a column with title,
 * version, a two-line description and an OK button that closes the dialog through accept.
 */
#include "about_window.h"

#include "program_picture.h"
#include "ui_helpers.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kog {

TAboutBoxKOG::TAboutBoxKOG(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutBoxKOG"));
    setWindowTitle(QStringLiteral("Info"));
    setModal(true);
    auto *lay = new QHBoxLayout(this);
    ProgramIcon = new QLabel(this);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setPixmap(PrgIconGld(96));
    ProgramIcon->setAccessibleName(QStringLiteral("Programmsymbol"));
    // Top alignment keeps the picture at the top while the text column is taller than it.
    lay->addWidget(ProgramIcon, 0, Qt::AlignTop);
    auto *col = new QVBoxLayout;
    ProductName = new QLabel(QString::fromUtf8(ProductTitle), this);
    ProductName->setObjectName(QStringLiteral("ProductName"));
    ProductName->setFont(MakeFont("Arial", 14, true));
    // The version comes from the application object at build time; if none was set there, only
    // "Version " shows.
    Version = new QLabel(QStringLiteral("Version ") + QCoreApplication::applicationVersion(), this);
    Version->setObjectName(QStringLiteral("Version"));
    Comments = new QLabel(QStringLiteral("Training für Kurzzeitgedächtnis, Aufmerksamkeit\n"
                                         "und Kopfrechnen in kurzen Übungen."),
                          this);
    Comments->setObjectName(QStringLiteral("Comments"));
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    // As the default button, Enter presses OK anywhere in the dialog.
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    col->addWidget(ProductName);
    col->addWidget(Version);
    col->addWidget(Comments);
    // The stretch pushes the OK button to the bottom of the column.
    col->addStretch(1);
    col->addWidget(OKButton, 0, Qt::AlignRight);
    // Stretch factor 1 gives the column all extra width, so the picture keeps its size.
    lay->addLayout(col, 1);
}

} // namespace kog
