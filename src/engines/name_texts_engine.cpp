#include "name_texts_engine.h"

#include "ini_text.h"
#include "random.h"
#include "string_utils.h"

#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QSet>

#include <algorithm>

namespace kog {

namespace {

const char *const MsgFileMissing = "Der Text Nr. %1 kann nicht gelesen werden.\r\nDie Datei\r\n%2\r\nfehlt oder ist nicht lesbar.";
const char *const MsgFileTooLarge = "Der Text Nr. %1 kann nicht gelesen werden.\r\nDie Datei\r\n%2\r\nist größer als 4 MB.";
const char *const MsgFileIncomplete =
    "Der Text Nr. %1 kann nicht gelesen werden.\r\nDie Datei\r\n%2\r\nist unvollständig: %3.";
// The reasons for MsgFileIncomplete.
const char *const WhySectionMissing = "Der Abschnitt [*%1*] fehlt";
const char *const WhyQuestionMissing = "Im Abschnitt [*%1*] fehlt die Frage";
const char *const WhyNameMissing = "Im Abschnitt [*%1*] fehlt der Name L%2";
const char *const WhyPlaceholderCount = "Der Platzhalter %1 steht %2-mal darin, gebraucht wird er %3-mal";

// The whole file as lines (without line ends), or false when it cannot be read.
bool ReadLines(const QString &FileName, QStringList &Lines) {
    QFile f(FileName);
    if (!QFileInfo(FileName).isFile() || !f.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) return false;
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Lines = text.split(QLatin1Char('\n'));
    // A final line end does not start another line.
    if (!Lines.isEmpty() && Lines.last().isEmpty()) Lines.removeLast();
    return true;
}

enum class TReadResult { Read, Unreadable, TooLarge };

// The whole question file, unless it cannot be read or is larger than an INI
// file may be.
TReadResult ReadQuestionFile(const QString &FileName, QByteArray &Bytes) {
    QFile f(FileName);
    if (!QFileInfo(FileName).isFile() || !f.open(QIODevice::ReadOnly)) return TReadResult::Unreadable;
    Bytes = f.read(IniMaxFileSize + 1);
    if (f.error() != QFileDevice::NoError) return TReadResult::Unreadable;
    return Bytes.size() <= IniMaxFileSize ? TReadResult::Read : TReadResult::TooLarge;
}

// Why the question file cannot serve a whole reading (empty when it can):
// every question needs its section, its question text and all its names
// (the story's names and the wrong options are drawn from all of them).
QString QuestionFileGap(const TIniText &Ini) {
    for (int i = 0; i < TNameTextsEngine::QuestionCount; ++i) {
        const QString section = QStringLiteral("*%1*").arg(i);
        if (!Ini.SectionExists(section)) return QString::fromUtf8(WhySectionMissing).arg(i);
        if (Ini.ReadString(section, QStringLiteral("Frage"), QString()).isEmpty())
            return QString::fromUtf8(WhyQuestionMissing).arg(i);
        for (int k = 0; k < TNameTextsEngine::OptionCandidates; ++k)
            if (Ini.ReadString(section, QStringLiteral("L%1").arg(k), QString()).isEmpty())
                return QString::fromUtf8(WhyNameMissing).arg(i).arg(k);
    }
    return {};
}

// Why the story cannot take the names of its questions (empty when it can):
// each question's placeholder must stand exactly as often as it gets names,
// or a slot stays unfilled or a name asked for never stands in the story.
QString StoryGap(const QStringList &Lines, const std::array<TNameTextsEngine::TQuestion, TNameTextsEngine::QuestionCount> &Questions) {
    for (int i = 0; i < TNameTextsEngine::QuestionCount; ++i) {
        const QString ph = TNameTextsEngine::Placeholder(i);
        qsizetype count = 0;
        for (const QString &line : Lines) count += line.count(ph, Qt::CaseSensitive);
        const int needed = TNameTextsEngine::NameCount(Questions.at(static_cast<std::size_t>(i)));
        if (count != needed) return QString::fromUtf8(WhyPlaceholderCount).arg(ph).arg(count).arg(needed);
    }
    return {};
}

} // namespace

int TNameTextsEngine::TextNoOf(const QString &Text) {
    bool ok = false;
    const int no = Text.trimmed().toInt(&ok);
    return ok && no >= 1 && no <= TextCount ? no : 1;
}

int TNameTextsEngine::RecordTextNo(const QString &Text) {
    bool ok = false;
    Text.trimmed().toInt(&ok);
    return ok ? TextNoOf(Text) : 0;
}

int TNameTextsEngine::ClampAnz(const QString &Text) {
    bool ok = false;
    const int anz = Text.trimmed().toInt(&ok);
    return ok ? std::clamp(anz, 1, MaxNames) : 1;
}

QString TNameTextsEngine::StoryFileName(const QString &ProgramFolder, int TextNo) {
    return ProgramFolder + QStringLiteral("TT/TST4-%1a.dat").arg(std::clamp(TextNo, 1, TextCount));
}

QString TNameTextsEngine::QuestionFileName(const QString &ProgramFolder, int TextNo) {
    return ProgramFolder + QStringLiteral("TT/TST4-%1b.dat").arg(std::clamp(TextNo, 1, TextCount));
}

QString TNameTextsEngine::Placeholder(int Question) { return QStringLiteral("(*%1**)").arg(Question); }

bool TNameTextsEngine::ReplacePlaceholder(QStringList &Lines, int Question, const QString &Name) {
    const QString ph = Placeholder(Question);
    for (QString &line : Lines) {
        if (!line.contains(ph, Qt::CaseSensitive)) continue;
        const qsizetype at = line.indexOf(ph, 0, Qt::CaseInsensitive);
        line.replace(at, ph.size(), Name);
        return true;
    }
    return false;
}

bool TNameTextsEngine::LoadText(const QString &ProgramFolder, int TextNo, QString &Error) {
    const int no = std::clamp(TextNo, 1, TextCount);
    const QString storyFile = StoryFileName(ProgramFolder, no);
    const QString questionFile = QuestionFileName(ProgramFolder, no);
    QStringList lines;
    if (!ReadLines(storyFile, lines)) {
        Error = QString::fromUtf8(MsgFileMissing).arg(no).arg(PathForMessage(storyFile));
        return false;
    }
    QByteArray questionBytes;
    switch (ReadQuestionFile(questionFile, questionBytes)) {
    case TReadResult::Read: break;
    case TReadResult::Unreadable:
        Error = QString::fromUtf8(MsgFileMissing).arg(no).arg(PathForMessage(questionFile));
        return false;
    case TReadResult::TooLarge:
        Error = QString::fromUtf8(MsgFileTooLarge).arg(no).arg(PathForMessage(questionFile));
        return false;
    }
    const TIniText ini(questionBytes);
    // A file that cannot serve a whole reading is refused before the reading
    // starts: blank names or leftover placeholders would make it unplayable.
    if (const QString gap = QuestionFileGap(ini); !gap.isEmpty()) {
        Error = QString::fromUtf8(MsgFileIncomplete).arg(no).arg(PathForMessage(questionFile), gap);
        return false;
    }
    std::array<TQuestion, QuestionCount> questions{};
    for (int i = 0; i < QuestionCount; ++i) {
        const QString section = QStringLiteral("*%1*").arg(i);
        TQuestion &q = questions.at(static_cast<std::size_t>(i));
        q.Frage = ini.ReadString(section, QStringLiteral("Frage"), QString());
        q.Single = ini.ReadString(section, QStringLiteral("Art"), QString()) == QLatin1String(SingleChoice);
        q.Anz = ClampAnz(ini.ReadString(section, QStringLiteral("Anz"), QString()));
        for (int k = 0; k < OptionCandidates; ++k)
            q.Names.at(static_cast<std::size_t>(k)) = ini.ReadString(section, QStringLiteral("L%1").arg(k), QString());
    }
    if (const QString gap = StoryGap(lines, questions); !gap.isEmpty()) {
        Error = QString::fromUtf8(MsgFileIncomplete).arg(no).arg(PathForMessage(storyFile), gap);
        return false;
    }
    SetText(lines, questions);
    return true;
}

void TNameTextsEngine::SetText(const QStringList &StoryLines, const std::array<TQuestion, QuestionCount> &Questions) {
    FTemplate = StoryLines;
    FStory = StoryLines;
    FQuestions = Questions;
    for (TQuestion &q : FQuestions) q.Anz = std::clamp(q.Anz, 1, MaxNames);
    for (auto &drawn : FChosen) drawn.fill(-1);
}

void TNameTextsEngine::NTStartRun() {
    FQuestionIndex = 0;
    FCorrectBox.fill(false);
}

void TNameTextsEngine::NTNewTask() {
    FStory = FTemplate;
    // Names already given to a person in this reading. Two people with one
    // name ("Oma Ilse" and "Tante Ilse") would give a question two right
    // answers, so a name is drawn again while another person has it.
    QSet<QString> given;
    const auto key = [](const QString &Name) { return Name.trimmed().toCaseFolded(); };
    for (int i = 0; i < QuestionCount; ++i) {
        const TQuestion &q = FQuestions.at(static_cast<std::size_t>(i));
        auto &drawn = FChosen.at(static_cast<std::size_t>(i));
        drawn.fill(-1);
        const auto isDrawn = [&drawn](int d) { return std::find(drawn.begin(), drawn.end(), d) != drawn.end(); };
        const auto isGiven = [&](int d) {
            const QString name = key(q.Names.at(static_cast<std::size_t>(d)));
            return !name.isEmpty() && given.contains(name);
        };
        for (int k = NameCount(q); k >= 1; --k) {
            // A question file whose candidates are all taken already keeps
            // the plain draw, so the reading still gets its names.
            bool freeLeft = false;
            for (int d = 0; d < StoryCandidates && !freeLeft; ++d) freeLeft = !isDrawn(d) && !isGiven(d);
            int d = 0;
            do {
                d = FRandom.RandomInt(StoryCandidates);
            } while (isDrawn(d) || (freeLeft && isGiven(d)));
            drawn.at(static_cast<std::size_t>(k - 1)) = d;
            const QString &name = q.Names.at(static_cast<std::size_t>(d));
            if (!key(name).isEmpty()) given.insert(key(name));
            ReplacePlaceholder(FStory, i, name);
        }
    }
    FQuestionIndex = 0;
}

void TNameTextsEngine::NTEndDisplay() {
    FQuestionIndex = 0;
    NTShowQuestion();
}

void TNameTextsEngine::NTShowQuestion() {
    if (FQuestionIndex >= QuestionCount) return;
    const TQuestion &q = Current();
    const auto &chosen = ChosenNames(FQuestionIndex);
    std::array<bool, OptionCandidates> used{};
    for (const int c : chosen)
        if (c >= 0) used.at(static_cast<std::size_t>(c)) = true;
    // Wrong options first, from the last box to the first.
    for (int box = BoxCount - 1; box >= 0; --box) {
        int d = 0;
        do {
            d = FRandom.RandomInt(OptionCandidates);
        } while (used.at(static_cast<std::size_t>(d)));
        used.at(static_cast<std::size_t>(d)) = true;
        FBoxCaption.at(static_cast<std::size_t>(box)) = q.Names.at(static_cast<std::size_t>(d));
    }
    // Then each chosen name takes a box of its own.
    FCorrectBox.fill(false);
    for (const int c : chosen) {
        if (c < 0) continue;
        int e = 0;
        do {
            e = FRandom.RandomInt(BoxCount);
        } while (FCorrectBox.at(static_cast<std::size_t>(e)));
        FCorrectBox.at(static_cast<std::size_t>(e)) = true;
        FBoxCaption.at(static_cast<std::size_t>(e)) = q.Names.at(static_cast<std::size_t>(c));
    }
}

TAnswerOutcome TNameTextsEngine::NTCheckAnswer(const std::array<bool, BoxCount> &Ticks) const {
    return {Ticks == FCorrectBox, false, AnswerLevel, AnswerLevel};
}

void TNameTextsEngine::NextQuestion() { FQuestionIndex = std::min(FQuestionIndex + 1, QuestionCount - 1); }

} // namespace kog
