#include "ini_text.h"
#include "name_texts_engine.h"
#include "program_folder.h"
#include "random.h"
#include "string_utils.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

using namespace kog;

namespace {

using TQuestions = std::array<TNameTextsEngine::TQuestion, TNameTextsEngine::QuestionCount>;

// Twenty questions with the names "Qi-Nk"; question q has `anz[q]` names.
TQuestions MakeQuestions(int anz, bool single = false) {
    TQuestions qs{};
    for (int q = 0; q < TNameTextsEngine::QuestionCount; ++q) {
        qs.at(std::size_t(q)).Frage = QStringLiteral("Frage %1").arg(q);
        qs.at(std::size_t(q)).Single = single;
        qs.at(std::size_t(q)).Anz = anz;
        for (int k = 0; k < TNameTextsEngine::OptionCandidates; ++k)
            qs.at(std::size_t(q)).Names.at(std::size_t(k)) = QStringLiteral("Q%1-N%2").arg(q).arg(k);
    }
    return qs;
}

// A story with `slotCount` placeholders for every question.
QStringList MakeStory(int slotCount) {
    QStringList lines;
    for (int q = 0; q < TNameTextsEngine::QuestionCount; ++q) {
        QString line = QStringLiteral("Zeile %1:").arg(q);
        for (int s = 0; s < slotCount; ++s) line += QStringLiteral(" ") + TNameTextsEngine::Placeholder(q);
        lines << line;
    }
    return lines;
}

void WriteFile(const QString &name, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(name).path());
    QFile f(name);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}


// The first names and surnames the stories may use, by the grammar they
// need. A name of the stories that is in none of these lists is a fault of
// the data (or a list here to extend).
const QStringList FemaleNames = QStringLiteral(
    "Berta Elfriede Erika Frieda Gerda Gisela Hedwig Helga Hilde Ilse Irmgard Lotte Margot Ruth Ursula Wilma "
    "Anja Birgit Doris Elke Heike Ines Jutta Karin Maren Marta Nina Petra Sabine Silke Tanja Ute Vera Andrea "
    "Claudia Monika Emma Mia Lea Jule Mila Ella Lotta Nele Ida Lina Paula Clara Greta Hanna Frida Lena")
                                    .split(QLatin1Char(' '));
const QStringList MaleNames = QStringLiteral(
    "Albert Egon Gustav Heinz Herbert Karl Kurt Manfred Otto Rudolf Walter Werner Wilhelm Alfred Ernst Fritz "
    "Bernd Carsten Dieter Frank Gerd Holger Ingo Jens Klaus Lothar Lutz Malte Norbert Olaf Rainer Rolf Stefan "
    "Sven Thomas Uwe Volker Jan Ben Finn Jonas Max Noah Tim Tom Anton Emil Felix Lukas Moritz Paul Leon Elias Luis")
                                  .split(QLatin1Char(' '));
const QStringList Surnames = QStringLiteral(
    "Albers Becker Brandt Claasen Dietz Engel Fischer Franke Greve Haas Hansen Jansen Köhler Kruse Lange Lorenz "
    "Meyer Nolte Oswald Peters Quast Reuter Schulte Thiel Wagner Ziegler")
                                 .split(QLatin1Char(' '));

enum TNameKind { nkUnknown, nkFemale, nkMale, nkSurname };

TNameKind KindOfName(const QString &name) {
    if (FemaleNames.contains(name)) return nkFemale;
    if (MaleNames.contains(name)) return nkMale;
    if (Surnames.contains(name)) return nkSurname;
    return nkUnknown;
}

// What the words just before a name slot ask of the name: "Tante", "die
// kleine", "Nachbarin" a woman's name, "Onkel", "der kleine" a man's, "Herr",
// "Frau", "Familie" a surname; other words ask nothing.
TNameKind KindAskedBefore(const QString &story, qsizetype at) {
    const QStringList words = story.left(at).simplified().split(QLatin1Char(' '));
    if (words.isEmpty()) return nkUnknown;
    QString last = words.last();
    last.remove(QRegularExpression(QStringLiteral("[^\\p{L}]")));
    const QString before = words.size() > 1 ? words.at(words.size() - 2).toLower() : QString();
    static const QStringList surnameWords{"Herr", "Herrn", "Frau", "Familie"};
    static const QStringList femaleWords{"Oma", "Tante", "Mutter", "Tochter", "Schwester", "Schwestern",
                                         "Cousine", "Nichte", "Enkelin", "Schwägerin"};
    static const QStringList maleWords{"Opa", "Onkel", "Vater", "Sohn", "Bruder", "Brüder", "Cousin",
                                       "Neffe", "Enkel", "Schwager", "Mann", "Großonkel"};
    if (surnameWords.contains(last)) return nkSurname;
    if (femaleWords.contains(last)) return nkFemale;
    if (maleWords.contains(last)) return nkMale;
    if (last.compare(QStringLiteral("kleine"), Qt::CaseInsensitive) == 0 ||
        last.compare(QStringLiteral("kleinen"), Qt::CaseInsensitive) == 0)
        return before == QStringLiteral("der") ? nkMale : before == QStringLiteral("die") ? nkFemale : nkUnknown;
    // Nouns for women: "Nachbarin", "Kolleginnen".
    if (last.size() > 4 && last.at(0).isUpper() && (last.endsWith(QStringLiteral("in")) || last.endsWith(QStringLiteral("innen"))))
        return nkFemale;
    return nkUnknown;
}
} // namespace

// The name-texts engine: placeholders, the names drawn into the story, the
// five options of a question, the check of the ticks, and the shipped stories.
class TstNameTexts : public QObject {
    Q_OBJECT

private slots:
    void init() { Random::SetSeed(4711); }

    void replacePlaceholder_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("question");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("found");
        QTest::newRow("first line holding it, first occurrence")
            << QStringList{"a", "x (*2**) y (*2**)", "(*2**)"} << 2
            << QStringList{"a", "x Eva y (*2**)", "(*2**)"} << true;
        QTest::newRow("missing leaves the story") << QStringList{"(*1**)", "(*11**)"} << 3
                                                  << QStringList{"(*1**)", "(*11**)"} << false;
        QTest::newRow("1 is not 11") << QStringList{"(*11**) und (*1**)"} << 1
                                     << QStringList{"(*11**) und Eva"} << true;
        const QString tail(400, QLatin1Char('z'));
        QTest::newRow("long text after the slot is kept whole")
            << QStringList{QStringLiteral("(*0**)") + tail} << 0 << QStringList{QStringLiteral("Eva") + tail} << true;
    }
    void replacePlaceholder() {
        QFETCH(QStringList, lines);
        QFETCH(int, question);
        QFETCH(QStringList, expected);
        QFETCH(bool, found);
        QCOMPARE(TNameTextsEngine::ReplacePlaceholder(lines, question, QStringLiteral("Eva")), found);
        QCOMPARE(lines, expected);
    }

    // "Anz" from the file is held to its range and a text number outside
    // 1..3 is story 1, so neither the name slots nor the file name can overflow.
    void clampedNumbers_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("anz");
        QTest::addColumn<int>("textNo");
        QTest::newRow("20") << "20" << 3 << 1;
        QTest::newRow("99") << "99" << 3 << 1;
        QTest::newRow("4") << "4" << 3 << 1;
        QTest::newRow("2") << "2" << 2 << 2;
        QTest::newRow("0") << "0" << 1 << 1;
        QTest::newRow("-4") << "-4" << 1 << 1;
        QTest::newRow("x") << "x" << 1 << 1;
        QTest::newRow("empty") << "" << 1 << 1;
    }
    void clampedNumbers() {
        QFETCH(QString, text);
        QFETCH(int, anz);
        QFETCH(int, textNo);
        QCOMPARE(TNameTextsEngine::ClampAnz(text), anz);
        QCOMPARE(TNameTextsEngine::TextNoOf(text), textNo);
        QVERIFY(TNameTextsEngine::StoryFileName(QStringLiteral("/p/"), TNameTextsEngine::TextNoOf(text))
                    .startsWith(QStringLiteral("/p/TT/TST4-")));
    }

    // One, two or three names per question, single choice always one: each
    // stands in the story and in exactly one box; the five options differ.
    void questionsWithOneToThreeNames_data() {
        QTest::addColumn<int>("anz");
        QTest::addColumn<bool>("single");
        QTest::addColumn<int>("names");
        QTest::newRow("one") << 1 << false << 1;
        QTest::newRow("two") << 2 << false << 2;
        QTest::newRow("three") << 3 << false << 3;
        QTest::newRow("single choice ignores Anz") << 3 << true << 1;
    }
    void questionsWithOneToThreeNames() {
        QFETCH(int, anz);
        QFETCH(bool, single);
        QFETCH(int, names);
        TNameTextsEngine e(Random::Source());
        e.SetText(MakeStory(3), MakeQuestions(anz, single));
        e.NTNewTask();
        e.NTEndDisplay();
        for (int q = 0; q < TNameTextsEngine::QuestionCount; ++q) {
            const auto &chosen = e.ChosenNames(q);
            QCOMPARE(int(std::count_if(chosen.begin(), chosen.end(), [](int c) { return c >= 0; })), names);
            for (const int c : chosen) {
                if (c < 0) continue;
                QVERIFY(c < TNameTextsEngine::StoryCandidates);
                QVERIFY(e.Story().at(q).contains(QStringLiteral("Q%1-N%2").arg(q).arg(c)));
            }
            // Placeholders beyond the names drawn stay as they are.
            QCOMPARE(int(e.Story().at(q).count(TNameTextsEngine::Placeholder(q))), 3 - names);
            const auto &captions = e.BoxCaptions();
            QCOMPARE(int(QSet<QString>(captions.begin(), captions.end()).size()), TNameTextsEngine::BoxCount);
            QCOMPARE(int(std::count(e.CorrectBox().begin(), e.CorrectBox().end(), true)), names);
            for (int b = 0; b < TNameTextsEngine::BoxCount; ++b) {
                QVERIFY(captions.at(std::size_t(b)).startsWith(QStringLiteral("Q%1-").arg(q)));
                const bool holdsChosen =
                    std::any_of(chosen.begin(), chosen.end(), [&](int c) {
                        return c >= 0 && captions.at(std::size_t(b)) == QStringLiteral("Q%1-N%2").arg(q).arg(c);
                    });
                QCOMPARE(holdsChosen, e.CorrectBox().at(std::size_t(b)));
            }
            e.NextQuestion();
            e.NTShowQuestion();
        }
        QVERIFY(e.LastQuestion());
    }

    // Right only when the ticks match the boxes with chosen names exactly;
    // without a level of its own, every answer counts at level 1.
    void rightNeedsExactlyTheRightTicks() {
        TNameTextsEngine e(Random::Source());
        e.SetText(MakeStory(3), MakeQuestions(3));
        e.NTNewTask();
        e.NTEndDisplay();
        const auto correct = e.CorrectBox();
        QCOMPARE(e.NTCheckAnswer(correct), (TAnswerOutcome{true, false, 1, 1}));
        auto missing = correct;
        *std::find(missing.begin(), missing.end(), true) = false;
        QVERIFY(!e.NTCheckAnswer(missing).Right);
        auto extra = correct;
        *std::find(extra.begin(), extra.end(), false) = true;
        QVERIFY(!e.NTCheckAnswer(extra).Right);
        QVERIFY(!e.NTCheckAnswer({}).Right);
    }

    // An "Anz" of 20 in a question file gives three names and the task ends.
    void anzOfTwentyGivesThreeNames() {
        QTemporaryDir dir;
        QByteArray ini;
        for (int q = 0; q < TNameTextsEngine::QuestionCount; ++q) {
            ini += QStringLiteral("[*%1*]\nfrage=F%1\nArt=Mehrfachauswahl\nANZ=20\n").arg(q).toUtf8();
            for (int k = 0; k < TNameTextsEngine::OptionCandidates; ++k)
                ini += QStringLiteral("l%1=N%2, %1\n").arg(k).arg(q).toUtf8();
        }
        WriteFile(dir.filePath(QStringLiteral("TT/TST4-2b.dat")), ini);
        WriteFile(dir.filePath(QStringLiteral("TT/TST4-2a.dat")), MakeStory(3).join(QLatin1Char('\n')).toUtf8());
        TNameTextsEngine e(Random::Source());
        QString error;
        QVERIFY(e.LoadText(dir.path() + QLatin1Char('/'), 2, error));
        // Keys are found whatever their case, and commas belong to the value.
        QCOMPARE(e.Questions().at(4).Frage, QStringLiteral("F4"));
        QCOMPARE(e.Questions().at(4).Names.at(7), QStringLiteral("N4, 7"));
        QCOMPARE(e.Questions().at(4).Anz, 3);
        e.NTNewTask();
        e.NTEndDisplay();
        QCOMPARE(int(std::count(e.CorrectBox().begin(), e.CorrectBox().end(), true)), 3);
        for (const QString &line : e.Story()) QVERIFY(!line.contains(QStringLiteral("(*")));
    }

    // A missing story or question file is reported with a German message;
    // the loaded text stays.
    void missingFileIsReported_data() {
        QTest::addColumn<QString>("present");
        QTest::addColumn<QString>("missing");
        QTest::newRow("story") << "TST4-1b.dat" << "TST4-1a.dat";
        QTest::newRow("questions") << "TST4-1a.dat" << "TST4-1b.dat";
    }
    void missingFileIsReported() {
        QFETCH(QString, present);
        QFETCH(QString, missing);
        QTemporaryDir dir;
        WriteFile(dir.filePath(QStringLiteral("TT/") + present), "(*0**)\n");
        TNameTextsEngine e(Random::Source());
        e.SetText({QStringLiteral("alt")}, MakeQuestions(1));
        QString error;
        QVERIFY(!e.LoadText(dir.path() + QLatin1Char('/'), 1, error));
        QVERIFY(error.startsWith(QStringLiteral("Der Text Nr. 1 kann nicht gelesen werden.")));
        QVERIFY(error.contains(missing));
        QCOMPARE(e.Story(), QStringList{QStringLiteral("alt")});
    }

    // A question file too large to be an INI file is not read: it is reported
    // like a missing one (not with the settings file's warning), and the
    // loaded text stays.
    void oversizedQuestionFileIsReported() {
        QTemporaryDir dir;
        WriteFile(dir.filePath(QStringLiteral("TT/TST4-1a.dat")), "(*0**)\n");
        WriteFile(dir.filePath(QStringLiteral("TT/TST4-1b.dat")),
                  "[*0*]\nFrage=Wer?\n" + QByteArray(IniMaxFileSize, ';'));
        TNameTextsEngine e(Random::Source());
        e.SetText({QStringLiteral("alt")}, MakeQuestions(1));
        QString error;
        QVERIFY(!e.LoadText(dir.path() + QLatin1Char('/'), 1, error));
        QVERIFY(error.startsWith(QStringLiteral("Der Text Nr. 1 kann nicht gelesen werden.")));
        QVERIFY(error.contains(QStringLiteral("TST4-1b.dat")));
        QCOMPARE(e.Story(), QStringList{QStringLiteral("alt")});
    }

    // Keeps the rule: a story or question file that cannot serve a whole
    // reading is refused before the reading starts, with the story's own
    // message naming the file and what is missing; the loaded text stays.
    void fileThatCannotServeAReadingIsRefused_data() {
        QTest::addColumn<QByteArray>("story");
        QTest::addColumn<QByteArray>("questions");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("reason");
        // Question 4 asks for two names; all others for one.
        QByteArray ini;
        for (int q = 0; q < TNameTextsEngine::QuestionCount; ++q) {
            ini += QStringLiteral("[*%1*]\nFrage=F%1\nArt=%2\n").arg(q).arg(q == 4 ? "Mehrfach\nAnz=2" : "Einfachauswahl").toUtf8();
            for (int k = 0; k < TNameTextsEngine::OptionCandidates; ++k)
                ini += QStringLiteral("L%1=N%2-%1\n").arg(k).arg(q).toUtf8();
        }
        QByteArray story;
        for (int q = 0; q < TNameTextsEngine::QuestionCount; ++q)
            story += QStringLiteral("Zeile %1 (*%1**)%2\n").arg(q).arg(q == 4 ? " und (*4**)" : "").toUtf8();
        const auto without = [](QByteArray text, const QByteArray &part) { return text.replace(part, ""); };
        const auto incomplete = [](const char *why) {
            return QStringLiteral("ist unvollständig: %1.").arg(QString::fromUtf8(why));
        };

        QTest::newRow("no sections at all")
            << story << QByteArray("Frage=Wer?\nL0=Ilse\nL1=Erika\n") << "TST4-1b.dat"
            << incomplete("Der Abschnitt [*0*] fehlt");
        QTest::newRow("an empty question file") << story << QByteArray() << "TST4-1b.dat"
                                                << incomplete("Der Abschnitt [*0*] fehlt");
        QTest::newRow("last section missing")
            << story << ini.left(ini.indexOf("[*19*]")) << "TST4-1b.dat" << incomplete("Der Abschnitt [*19*] fehlt");
        QTest::newRow("question text missing") << story << without(ini, "Frage=F7\n") << "TST4-1b.dat"
                                               << incomplete("Im Abschnitt [*7*] fehlt die Frage");
        QTest::newRow("name of a wrong option missing") << story << without(ini, "L14=N3-14\n") << "TST4-1b.dat"
                                                        << incomplete("Im Abschnitt [*3*] fehlt der Name L14");
        QTest::newRow("a blank name") << story << QByteArray(ini).replace("L2=N5-2", "L2=  ") << "TST4-1b.dat"
                                      << incomplete("Im Abschnitt [*5*] fehlt der Name L2");
        QTest::newRow("a slot too few in the story")
            << QByteArray(story).replace(" und (*4**)", "") << ini << "TST4-1a.dat"
            << incomplete("Der Platzhalter (*4**) steht 1-mal darin, gebraucht wird er 2-mal");
        QTest::newRow("a slot left over in the story")
            << QByteArray(story).replace("Zeile 2 (*2**)", "Zeile 2 (*2**) (*2**)") << ini << "TST4-1a.dat"
            << incomplete("Der Platzhalter (*2**) steht 2-mal darin, gebraucht wird er 1-mal");
        QTest::newRow("a question without its slot")
            << QByteArray(story).replace("(*19**)", "") << ini << "TST4-1a.dat"
            << incomplete("Der Platzhalter (*19**) steht 0-mal darin, gebraucht wird er 1-mal");
        QTest::newRow("question file above 4 MB")
            << story << ini + QByteArray(IniMaxFileSize, ';') << "TST4-1b.dat" << QStringLiteral("ist größer als 4 MB.");
        QTest::newRow("question file at 4 MB plays")
            << story << ini + QByteArray(IniMaxFileSize - ini.size(), ';') << QString() << QString();
        QTest::newRow("complete files play") << story << ini << QString() << QString();
    }
    void fileThatCannotServeAReadingIsRefused() {
        QFETCH(QByteArray, story);
        QFETCH(QByteArray, questions);
        QFETCH(QString, file);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        WriteFile(dir.filePath(QStringLiteral("TT/TST4-1a.dat")), story);
        WriteFile(dir.filePath(QStringLiteral("TT/TST4-1b.dat")), questions);
        TNameTextsEngine e(Random::Source());
        e.SetText({QStringLiteral("alt")}, MakeQuestions(1));
        QString error;
        const bool loaded = e.LoadText(dir.path() + QLatin1Char('/'), 1, error);
        if (file.isEmpty()) {
            QVERIFY2(loaded, qPrintable(error));
            e.NTNewTask();
            QVERIFY(!e.Story().join(QLatin1Char('\n')).contains(QStringLiteral("(*")));
            return;
        }
        QVERIFY(!loaded);
        const QStringList lines = error.split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines.at(0), QStringLiteral("Der Text Nr. 1 kann nicht gelesen werden."));
        QCOMPARE(lines.at(1), QStringLiteral("Die Datei"));
        QCOMPARE(lines.at(2), PathForMessage(dir.filePath(QStringLiteral("TT/") + file)));
        QCOMPARE(lines.at(3), reason);
        QCOMPARE(e.Story(), QStringList{QStringLiteral("alt")});
    }

    // Within one reading every person has a name of their own: two people
    // with one name would give a question two right answers.
    void noNameTwiceInOneReading_data() {
        QTest::addColumn<int>("textNo");
        for (int n = 1; n <= TNameTextsEngine::TextCount; ++n) QTest::addRow("text %d", n) << n;
    }
    void noNameTwiceInOneReading() {
        QFETCH(int, textNo);
        TNameTextsEngine e(Random::Source());
        QString error;
        QVERIFY2(e.LoadText(ProgramFolder(), textNo, error), qPrintable(error));
        for (int seed = 1; seed <= 400; ++seed) {
            Random::SetSeed(seed);
            e.NTNewTask();
            QHash<QString, int> given;
            for (int q = 0; q < TNameTextsEngine::QuestionCount; ++q)
                for (const int c : e.ChosenNames(q)) {
                    if (c < 0) continue;
                    const QString name = e.Questions().at(std::size_t(q)).Names.at(std::size_t(c));
                    QVERIFY2(!given.contains(name), qPrintable(QStringLiteral("seed %1: %2 in question %3 and %4")
                                                                   .arg(seed).arg(name).arg(given.value(name)).arg(q)));
                    given.insert(name, q);
                }
        }
    }

    // Questions that share their candidates: the names of one reading
    // differ as long as there are names left; beyond that the reading still
    // gets a name for every slot (no endless draw).
    void sharedCandidatesGiveDistinctNamesWhileTheyLast() {
        TQuestions qs = MakeQuestions(1, true);
        for (auto &q : qs)
            for (int k = 0; k < TNameTextsEngine::OptionCandidates; ++k)
                q.Names.at(std::size_t(k)) = QStringLiteral("N%1").arg(k);
        // Letter case and blanks around a name do not make it another name.
        qs.at(1).Names.at(3) = QStringLiteral(" n3 ");
        TNameTextsEngine e(Random::Source());
        e.SetText(MakeStory(1), qs);
        e.NTNewTask();
        QSet<QString> first;
        for (int q = 0; q < TNameTextsEngine::StoryCandidates; ++q)
            first.insert(qs.at(std::size_t(q)).Names.at(std::size_t(e.ChosenNames(q).at(0))).trimmed().toUpper());
        QCOMPARE(int(first.size()), TNameTextsEngine::StoryCandidates);
        for (int q = 0; q < TNameTextsEngine::QuestionCount; ++q) QVERIFY(e.ChosenNames(q).at(0) >= 0);
        QVERIFY(!e.Story().join(QLatin1Char('\n')).contains(QStringLiteral("(*")));
    }

    // Every name a slot can get fits the words around it: no "der kleine
    // Ida"; a question's candidates are all women's names, all men's names
    // or all surnames.
    void candidatesFitTheGrammar_data() {
        QTest::addColumn<int>("textNo");
        for (int n = 1; n <= TNameTextsEngine::TextCount; ++n) QTest::addRow("text %d", n) << n;
    }
    void candidatesFitTheGrammar() {
        QFETCH(int, textNo);
        TNameTextsEngine e(Random::Source());
        QString error;
        QVERIFY2(e.LoadText(ProgramFolder(), textNo, error), qPrintable(error));
        const QString story = e.Story().join(QLatin1Char(' '));
        for (int q = 0; q < TNameTextsEngine::QuestionCount; ++q) {
            const auto &names = e.Questions().at(std::size_t(q)).Names;
            const TNameKind kind = KindOfName(names.at(0));
            for (const QString &name : names) {
                QVERIFY2(KindOfName(name) != nkUnknown, qPrintable(QStringLiteral("question %1: %2").arg(q).arg(name)));
                QVERIFY2(KindOfName(name) == kind, qPrintable(QStringLiteral("question %1: %2").arg(q).arg(name)));
            }
            const QString ph = TNameTextsEngine::Placeholder(q);
            for (qsizetype at = story.indexOf(ph); at >= 0; at = story.indexOf(ph, at + 1)) {
                const TNameKind asked = KindAskedBefore(story, at);
                QVERIFY2(asked == nkUnknown || asked == kind,
                         qPrintable(QStringLiteral("question %1: %2").arg(q).arg(story.mid(std::max<qsizetype>(0, at - 30), 40))));
            }
        }
    }

    // The checker above knows the faults it is there for.
    void grammarCheckerKnowsTheWords_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        QTest::newRow("der kleine") << "und der kleine " << int(nkMale);
        QTest::newRow("die kleine") << "Die kleine " << int(nkFemale);
        QTest::newRow("Tante") << "brachte Tante " << int(nkFemale);
        QTest::newRow("Nachbarin") << "kam die Nachbarin " << int(nkFemale);
        QTest::newRow("Onkel") << "Onkel " << int(nkMale);
        QTest::newRow("Herrn") << "bei Herrn " << int(nkSurname);
        QTest::newRow("Familie") << "der Familie " << int(nkSurname);
        QTest::newRow("no cue") << "Dann kam " << int(nkUnknown);
        QTest::newRow("after a comma") << "Tante (*3**), " << int(nkUnknown);
    }
    void grammarCheckerKnowsTheWords() {
        QFETCH(QString, text);
        QFETCH(int, kind);
        QCOMPARE(int(KindAskedBefore(text, text.size())), kind);
        QCOMPARE(KindOfName(QStringLiteral("Ida")), nkFemale);
        QCOMPARE(KindOfName(QStringLiteral("Jonas")), nkMale);
    }

    // The three stories beside the program: each question's slots appear
    // "Anz" times (once for single choice), 15 different names, and no slot
    // is left once the names are in.
    void shippedStories_data() {
        QTest::addColumn<int>("textNo");
        for (int n = 1; n <= TNameTextsEngine::TextCount; ++n) QTest::addRow("text %d", n) << n;
    }
    void shippedStories() {
        QFETCH(int, textNo);
        TNameTextsEngine e(Random::Source());
        QString error;
        QVERIFY2(e.LoadText(ProgramFolder(), textNo, error), qPrintable(error));
        const QString story = e.Story().join(QLatin1Char('\n'));
        for (int q = 0; q < TNameTextsEngine::QuestionCount; ++q) {
            const auto &question = e.Questions().at(std::size_t(q));
            QVERIFY2(!question.Frage.isEmpty(), qPrintable(QString::number(q)));
            QCOMPARE(int(story.count(TNameTextsEngine::Placeholder(q))), TNameTextsEngine::NameCount(question));
            QSet<QString> names;
            for (const QString &n : question.Names)
                if (!n.isEmpty()) names.insert(n);
            QCOMPARE(int(names.size()), TNameTextsEngine::OptionCandidates);
        }
        for (int round = 0; round < 3; ++round) {
            e.NTNewTask();
            QVERIFY(!e.Story().join(QLatin1Char('\n')).contains(QStringLiteral("(*")));
        }
    }
};

QTEST_MAIN(TstNameTexts)
#include "tst_name_texts.moc"
