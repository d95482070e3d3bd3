/*
 * Moves the player's preferences between the STARTPARAM section of the settings file and a
 * TGlobalParam. ReadStartParams and WriteStartParams each open their own TVELIniEx on the settings
 * file. Reading applies each key's default and range checks. Writing wraps every key in one
 * BeginUpdate/EndUpdate, so the file is replaced once. StoreStartParams runs the write before
 * CopyStartParams, so the program's copy changes only after the file did.
 */
#include "start_params.h"

#include "color_names.h"
#include "display_size.h"
#include "ini_file.h"

#include <algorithm>

namespace kog {

TStartParamsReadInfo ReadStartParams(TGlobalParam &gp) {
    // Each read goes through Refresh, which reads the file again only when its stamp or the write
    // generation changed since the last read.
    const TVELIniEx ini;
    const QString s = QString::fromLatin1(SectStartParam);
    const auto rdBool = [&](const char *key, bool def) { return ini.ReadBool(s, QLatin1String(key), def); };
    const auto rdColor = [&](const char *key, TColor def) { return ReadColor(ini, s, QLatin1String(key), def); };
    TStartParamsReadInfo info;

    gp.iTimeMult = ini.ReadInteger(s, QStringLiteral("TimeMult"), 10);
    gp.clrBereichtrenner = rdColor("BerTrennFarb", cl::clBlue);
    gp.bchkBxUhrEin = rdBool("TimeOn", true);
    gp.bChkHinwAnzEin = rdBool("HinwOn", true);
    gp.bchkRiFalschAnzEin = rdBool("OKAnzOn", true);
    gp.bChkSaveAbfrEin = rdBool("SaveReqOn", true);
    gp.AnzeigeGesichtOK.AnzgGesichtNie = rdBool("AnzgGesichtNie", false);
    gp.AnzeigeGesichtOK.NurBeiOK = rdBool("Nur4OK", false);
    gp.SndOpt.SndBeiOK = rdBool("Snd4OK", true);
    gp.SndOpt.SndBeiFehler = rdBool("Snd4Fehler", false);
    gp.SndOpt.SndBeiEnde = rdBool("Snd4Ende", true);
    gp.ZeitOpt.ZtCountDownAn = rdBool("ZtCntDwnAn", true);
    // Example: a stored 30 is read as 60 (one minute), 100000 as 59940; the default 240 already
    // lies in range.
    gp.ZeitOpt.ZtCountDownSec =
        std::clamp(ini.ReadInteger(s, QStringLiteral("ZtCnDwnSec"), 240), CntDwnMinSec, CntDwnMaxSec);

    TGroMoParams &gm = gp.GroMoParams;
    gm.SetAllowGrossMode(rdBool("ErlaubGrossMode", true));
    gm.SetGrossModeBeiStrt(rdBool("GrossModeBeiStrt", false));
    gm.SetclrGrossModeFarbe(rdColor("GroModeFarb", cl::clBlue));
    // The field is one byte holding an ordinal of TVELKOGHiGruBildMode; an
    // ordinal outside the enumeration cannot be stored in it. It gets the
    // default and the caller learns about the bad value from `info`.
    info.iHiGruModeRead = ini.ReadInteger(s, QStringLiteral("GroMoHiGruMode"), hgbaDfltBild);
    // A missing key yields the default hgbaDfltBild and passes this check; a stored 7 yields
    // hgbaDfltBild with iHiGruModeRead 7 and bHiGruModeInvalid set.
    if (info.iHiGruModeRead >= hgbaDfltBild && info.iHiGruModeRead <= hgbaEigenBild) {
        gm.SetHiGruBildMode(static_cast<TVELKOGHiGruBildMode>(info.iHiGruModeRead));
    } else {
        gm.SetHiGruBildMode(hgbaDfltBild);
        info.bHiGruModeInvalid = true;
    }
    // Read as a file name, so a name whose bytes are not UTF-8 keeps its bytes.
    gm.SetHiGruBildEigDatei(ini.ReadFileName(s, QStringLiteral("GroMoHiGruBldEigenDatei"), QString()));

    TFarbVuDeco &fd = gp.FarbVuDeco;
    fd.FarbVerlaufAnzeigen = rdBool("FarbVerlaufAnzeigen", true);
    fd.clrFarbVerlaufEndFarbe = rdColor("FarbVerlaufEndFarbe", cl::clBlue);
    fd.DecoAnzeigen = rdBool("DecoAnzeigen", true);
    fd.clrDeco = rdColor("FarbDecoFarbe", cl::clYellow);
    gp.clrTstHintergrdFarbe = rdColor("HiGrFarb", cl::clBlue);
    gp.AnzeigeGroesse = AnzeigeGroesseFromIni(ini.ReadString(s, QLatin1String(KeyAnzeigeGroesse), QString()));
    return info;
}

void WriteStartParams(const TGlobalParam &gp) {
    // A write that finds the key already holding the same value returns without marking anything
    // pending; when nothing changed, EndUpdate writes no file.
    TVELIniEx ini;
    // The keys reach the file together or not at all.
    ini.BeginUpdate();
    const QString s = QString::fromLatin1(SectStartParam);
    const auto wrBool = [&](const char *key, bool v) { ini.WriteBool(s, QLatin1String(key), v); };
    const auto wrColor = [&](const char *key, TColor v) { WriteColor(ini, s, QLatin1String(key), v); };

    ini.WriteInteger(s, QStringLiteral("TimeMult"), gp.iTimeMult);
    wrColor("BerTrennFarb", gp.clrBereichtrenner);
    wrBool("TimeOn", gp.bchkBxUhrEin);
    wrBool("HinwOn", gp.bChkHinwAnzEin);
    wrBool("OKAnzOn", gp.bchkRiFalschAnzEin);
    wrBool("Snd4OK", gp.SndOpt.SndBeiOK);
    wrBool("Snd4Fehler", gp.SndOpt.SndBeiFehler);
    wrBool("Snd4Ende", gp.SndOpt.SndBeiEnde);
    wrBool("ZtCntDwnAn", gp.ZeitOpt.ZtCountDownAn);
    ini.WriteInteger(s, QStringLiteral("ZtCnDwnSec"), gp.ZeitOpt.ZtCountDownSec);
    wrBool("SaveReqOn", gp.bChkSaveAbfrEin);
    wrBool("AnzgGesichtNie", gp.AnzeigeGesichtOK.AnzgGesichtNie);
    if (!gp.AnzeigeGesichtOK.AnzgGesichtNie) wrBool("Nur4OK", gp.AnzeigeGesichtOK.NurBeiOK);

    const TGroMoParams &gm = gp.GroMoParams;
    wrBool("ErlaubGrossMode", gm.FAllowGrossMode);
    wrBool("GrossModeBeiStrt", gm.FGrossModeBeiStrt);
    wrColor("GroModeFarb", gm.FclrGrossModeFarbe);
    // Stored as the ordinal, which ReadStartParams checks against the enumeration's range on the
    // next read.
    ini.WriteInteger(s, QStringLiteral("GroMoHiGruMode"), gm.FHiGruBildMode);
    // Left as it is when the stored bytes equal the encoded name, whatever encoding the line was
    // read in.
    ini.WriteFileName(s, QStringLiteral("GroMoHiGruBldEigenDatei"), gm.FHiGruBildEigDatei);

    const TFarbVuDeco &fd = gp.FarbVuDeco;
    wrBool("FarbVerlaufAnzeigen", fd.FarbVerlaufAnzeigen);
    wrColor("FarbVerlaufEndFarbe", fd.clrFarbVerlaufEndFarbe);
    wrBool("DecoAnzeigen", fd.DecoAnzeigen);
    wrColor("FarbDecoFarbe", fd.clrDeco);
    wrColor("HiGrFarb", gp.clrTstHintergrdFarbe);
    ini.WriteInteger(s, QLatin1String(KeyAnzeigeGroesse), AnzeigeGroesseIniValue(gp.AnzeigeGroesse));
    // If the settings file was found odd, Refresh put this object into memory-only mode, so Store
    // returns without writing and EndUpdate throws nothing.
    ini.EndUpdate();
}

// Covers the same fields as ReadStartParams and WriteStartParams; a new preference must be added
// in all three.
void CopyStartParams(const TGlobalParam &from, TGlobalParam &to) {
    to.iTimeMult = from.iTimeMult;
    to.clrBereichtrenner = from.clrBereichtrenner;
    to.bchkBxUhrEin = from.bchkBxUhrEin;
    to.bChkHinwAnzEin = from.bChkHinwAnzEin;
    to.bchkRiFalschAnzEin = from.bchkRiFalschAnzEin;
    to.bChkSaveAbfrEin = from.bChkSaveAbfrEin;
    to.AnzeigeGesichtOK = from.AnzeigeGesichtOK;
    to.SndOpt = from.SndOpt;
    to.ZeitOpt = from.ZeitOpt;
    to.GroMoParams = from.GroMoParams;
    to.FarbVuDeco = from.FarbVuDeco;
    to.clrTstHintergrdFarbe = from.clrTstHintergrdFarbe;
    to.AnzeigeGroesse = from.AnzeigeGroesse;
}

void StoreStartParams(const TGlobalParam &prefs, TGlobalParam &gp) {
    WriteStartParams(prefs);
    CopyStartParams(prefs, gp);
}

} // namespace kog
