// The story and question files of the name texts: any bytes are read without
// a crash or a hang; when a text loads, every question of a reading offers
// its five boxes, the right ticks are right and any other ticks are wrong.
// The input holds the story, a line "#####", then the question file.
#include "fuzz_support.h"
#include "name_texts_engine.h"
#include "random.h"

#include <QDir>

using namespace kog;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz::AnswerDialogs();
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    static const QByteArray separator("\n#####\n");
    const qsizetype at = bytes.indexOf(separator);
    const QByteArray story = at < 0 ? bytes : bytes.left(at + 1);
    const QByteArray questions = at < 0 ? QByteArray() : bytes.mid(at + separator.size());

    const QString folder = fuzz::WorkFolder();
    QDir().mkpath(folder + QStringLiteral("TT"));
    QFile::remove(TNameTextsEngine::QuestionFileName(folder, 1));
    fuzz::WriteFile("TT/TST4-1a.dat", reinterpret_cast<const uint8_t *>(story.constData()),
                    static_cast<size_t>(story.size()));
    if (at >= 0)
        fuzz::WriteFile("TT/TST4-1b.dat", reinterpret_cast<const uint8_t *>(questions.constData()),
                        static_cast<size_t>(questions.size()));

    TRandomSource random;
    random.SetSeed(static_cast<quint32>(size));
    TNameTextsEngine engine(random);
    QString error;
    if (!engine.LoadText(folder, 1, error)) {
        if (error.isEmpty()) fuzz::Broken("a failed load without a message");
        return 0;
    }
    engine.NTStartRun();
    engine.NTNewTask();
    engine.NTEndDisplay();
    for (int q = 0; q < TNameTextsEngine::QuestionCount; ++q) {
        engine.NTShowQuestion();
        std::array<bool, TNameTextsEngine::BoxCount> ticks = engine.CorrectBox();
        if (!engine.NTCheckAnswer(ticks).Right) fuzz::Broken("the right ticks judged wrong", QString::number(q));
        ticks[static_cast<std::size_t>(q % TNameTextsEngine::BoxCount)] ^= true;
        if (engine.NTCheckAnswer(ticks).Right) fuzz::Broken("wrong ticks judged right", QString::number(q));
        engine.NextQuestion();
    }
    return 0;
}
