/*
 * Keeps the result module's open state: Open sets what IsOpen reports, Absp clears it.
 */
#include "ldm1.h"

namespace kog {

TLDM1::TLDM1(QObject *parent) : QObject(parent) { setObjectName(QStringLiteral("LDM1")); }

void TLDM1::Open() { FOpen = true; }

void TLDM1::Absp() { FOpen = false; }

} // namespace kog
