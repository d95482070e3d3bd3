#pragma once
// TNameTextsEngine: the name-texts exercise without widgets. A story is read
// from its file; each of its twenty questions puts one to three names, drawn
// from the question's candidates, into the name slots "(*i**)" of the story.
// After reading, each question offers five names, and the player ticks
// exactly those that stood in the story.
#include "level_step.h"

#include <QString>
#include <QStringList>

#include <array>

namespace kog {

class TRandomSource;

class TNameTextsEngine {
public:
    static constexpr int TextCount = 3;
    static constexpr int QuestionCount = 20;
    static constexpr int BoxCount = 5;
    static constexpr int MaxNames = 3;
    // Names put into the story come from L0..L13; wrong options from L0..L14.
    static constexpr int StoryCandidates = 14;
    static constexpr int OptionCandidates = 15;
    // The exercise has no level: every answer counts with this one.
    static constexpr int AnswerLevel = 1;
    static constexpr const char *SingleChoice = "Einfachauswahl";

    // One question of the question file.
    struct TQuestion {
        QString Frage;
        bool Single = false;
        // Names the story gets for the question (1..3).
        int Anz = 1;
        std::array<QString, OptionCandidates> Names{};
    };

    explicit TNameTextsEngine(TRandomSource &Random) : FRandom(Random) {}

    // The story a field text chooses: a whole number from 1 to 3 is that
    // story, anything else story 1 (leaving the field, starting a task).
    static int TextNoOf(const QString &Text);
    // The text number kept in the settings record: 0 for a text that is not
    // a number, otherwise the story TextNoOf chooses.
    static int RecordTextNo(const QString &Text);
    // "Anz" of the file held to 1..3; not a number gives 1.
    static int ClampAnz(const QString &Text);
    // The story and question files of a text number in the game's folder.
    static QString StoryFileName(const QString &ProgramFolder, int TextNo);
    static QString QuestionFileName(const QString &ProgramFolder, int TextNo);
    // The placeholder of question i: "(*i**)".
    static QString Placeholder(int Question);
    // Puts Name into the first line holding the placeholder of the question,
    // in place of its first occurrence; false when no line holds it.
    static bool ReplacePlaceholder(QStringList &Lines, int Question, const QString &Name);

    // Reads the story and its questions. On failure the engine keeps what
    // it had and Error holds a German message for the player.
    bool LoadText(const QString &ProgramFolder, int TextNo, QString &Error);
    // Takes a story and its questions directly (tests, and LoadText).
    void SetText(const QStringList &StoryLines, const std::array<TQuestion, QuestionCount> &Questions);

    // A run starts: back to the first question.
    void NTStartRun();
    // A new reading: fresh names are drawn into the loaded story; within one
    // reading no two people get the same name.
    void NTNewTask();
    // Reading is over: the first question.
    void NTEndDisplay();
    // Draws the five options of the current question and where its names stand.
    void NTShowQuestion();
    // The ticks of the five boxes: right when each box is ticked exactly if
    // it holds a chosen name. The answer counts with AnswerLevel.
    TAnswerOutcome NTCheckAnswer(const std::array<bool, BoxCount> &Ticks) const;
    // The next question (at most the last one).
    void NextQuestion();

    const QStringList &Story() const { return FStory; }
    const std::array<TQuestion, QuestionCount> &Questions() const { return FQuestions; }
    int QuestionIndex() const { return FQuestionIndex; }
    bool LastQuestion() const { return FQuestionIndex == QuestionCount - 1; }
    const TQuestion &Current() const { return FQuestions.at(static_cast<std::size_t>(FQuestionIndex)); }
    // Candidate indices put into the story for question q (−1: none).
    const std::array<int, MaxNames> &ChosenNames(int Question) const {
        return FChosen.at(static_cast<std::size_t>(Question));
    }
    // The captions of the five boxes and which of them hold a chosen name.
    const std::array<QString, BoxCount> &BoxCaptions() const { return FBoxCaption; }
    const std::array<bool, BoxCount> &CorrectBox() const { return FCorrectBox; }
    // How many names the story gets for a question.
    static int NameCount(const TQuestion &Question) { return Question.Single ? 1 : Question.Anz; }

private:
    TRandomSource &FRandom;
    QStringList FTemplate;
    QStringList FStory;
    std::array<TQuestion, QuestionCount> FQuestions{};
    std::array<std::array<int, MaxNames>, QuestionCount> FChosen{};
    int FQuestionIndex = 0;
    std::array<QString, BoxCount> FBoxCaption{};
    std::array<bool, BoxCount> FCorrectBox{};
};

} // namespace kog
