/*
 * Keeps strings with attached pointers in one vector. On a sorted list, Find's binary search
 * places each AddObject and answers IndexOf, and the calls that set a position throw. Each change
 * calls Changed, which raises OnChange at once, or once at the end inside BeginUpdate/EndUpdate;
 * TUpdateBracket keeps that pairing when something throws. TVELStringList overrides the entry
 * points so strings pass through ApplyInsertMode before the base class stores them.
 */
#include "string_list.h"

#include "kog_error.h"
#include "string_utils.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

namespace kog {

namespace {
const QCollator &TextCollator() {
    // Built once, on first use, with the locale current at that time. It treats "abc" and "ABC" as
    // equal, so the duplicate policy does too.
    static const QCollator collator = [] {
        QCollator c{QLocale()};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator;
}

[[noreturn]] void SortedListError() {
    throw EKogError(QStringLiteral("Operation bei sortierter Liste nicht erlaubt!"));
}

// Keeps the update bracket balanced when an operation inside it throws.
class TUpdateBracket {
public:
    explicit TUpdateBracket(TStringList &list) : FList(list) { FList.BeginUpdate(); }
    ~TUpdateBracket() { FList.EndUpdate(); }
    TUpdateBracket(const TUpdateBracket &) = delete;
    TUpdateBracket &operator=(const TUpdateBracket &) = delete;

private:
    TStringList &FList;
};
} // namespace

int TStringList::CompareStrings(const QString &S1, const QString &S2) {
    return TextCollator().compare(S1, S2);
}

void TStringList::CheckIndex(int Index) const {
    if (Index < 0 || Index >= Count())
        throw EKogError(QStringLiteral("Listenindex außerhalb des Bereichs (%1)").arg(Index));
}

const QString &TStringList::Strings(int Index) const {
    CheckIndex(Index);
    return FItems[static_cast<std::size_t>(Index)].FString;
}

void TStringList::SetStrings(int Index, const QString &S) {
    if (FSorted) SortedListError();
    CheckIndex(Index);
    FItems[static_cast<std::size_t>(Index)].FString = S;
    Changed();
}

void *TStringList::Objects(int Index) const {
    CheckIndex(Index);
    return FItems[static_cast<std::size_t>(Index)].FObject;
}

// Allowed on sorted lists, since the order depends only on the strings.
void TStringList::SetObjects(int Index, void *AObject) {
    CheckIndex(Index);
    FItems[static_cast<std::size_t>(Index)].FObject = AObject;
    Changed();
}

int TStringList::Add(const QString &S) { return AddObject(S, nullptr); }

int TStringList::AddObject(const QString &S, void *AObject) {
    int index = Count();
    // Find gives the first equal entry or the insert place, so dupIgnore returns the existing
    // index and dupAccept puts the new string before its equals. An unsorted list always appends.
    if (FSorted && Find(S, index)) {
        switch (FDuplicates) {
        case TDuplicates::dupIgnore: return index;
        case TDuplicates::dupError:
            throw EKogError(QStringLiteral("Liste erlaubt keine Duplikate: %1").arg(S));
        case TDuplicates::dupAccept: break;
        }
    }
    InsertItem(index, S, AObject);
    return index;
}

void TStringList::AddStrings(const TStringList &Strings) {
    const std::vector<TStringItem> source = Strings.FItems; // the source may be this list
    // Each item goes through the virtual AddObject, so this list's sorting and duplicate policy
    // apply, and OnChange fires once at the end.
    TUpdateBracket bracket(*this);
    for (const TStringItem &item : source) AddObject(item.FString, item.FObject);
}

int TStringList::IndexOf(const QString &S) const {
    // Sorted lists answer by binary search, unsorted ones by a scan; either way the result is the
    // first match.
    if (FSorted) {
        int index = -1;
        return Find(S, index) ? index : -1;
    }
    for (int i = 0; i < Count(); ++i) {
        if (CompareStrings(FItems[static_cast<std::size_t>(i)].FString, S) == 0) return i;
    }
    return -1;
}

int TStringList::IndexOfObject(const void *AObject) const {
    for (int i = 0; i < Count(); ++i) {
        if (FItems[static_cast<std::size_t>(i)].FObject == AObject) return i;
    }
    return -1;
}

void TStringList::Insert(int Index, const QString &S) { InsertObject(Index, S, nullptr); }

void TStringList::InsertObject(int Index, const QString &S, void *AObject) {
    if (FSorted) SortedListError();
    if (Index < 0 || Index > Count())
        throw EKogError(QStringLiteral("Listenindex außerhalb des Bereichs (%1)").arg(Index));
    InsertItem(Index, S, AObject);
}

void TStringList::InsertItem(int Index, const QString &S, void *AObject) {
    FItems.insert(FItems.begin() + Index, TStringItem{S, AObject});
    Changed();
}

void TStringList::Delete(int Index) {
    CheckIndex(Index);
    FItems.erase(FItems.begin() + Index);
    Changed();
}

void TStringList::Clear() {
    // An empty list raises no OnChange.
    if (FItems.empty()) return;
    FItems.clear();
    Changed();
}

void TStringList::Exchange(int Index1, int Index2) {
    if (FSorted) SortedListError();
    CheckIndex(Index1);
    CheckIndex(Index2);
    std::swap(FItems[static_cast<std::size_t>(Index1)], FItems[static_cast<std::size_t>(Index2)]);
    Changed();
}

void TStringList::Assign(const TStringList &Source) {
    // Assigning to itself returns early, since Clear would empty the source too. The list keeps
    // its own Sorted and Duplicates settings, so the copy may come out reordered or shorter.
    if (&Source == this) return;
    TUpdateBracket bracket(*this);
    Clear();
    AddStrings(Source);
}

void TStringList::Assign(const QStringList &Source) {
    TStringList plain;
    // The items go straight into FItems, so the strings are taken in only once, by this list's
    // AddStrings.
    for (const QString &s : Source) plain.FItems.push_back(TStringItem{s, nullptr});
    Assign(plain);
}

QStringList TStringList::ToStringList() const {
    QStringList r;
    r.reserve(Count());
    for (const TStringItem &item : FItems) r.append(item.FString);
    return r;
}

// A lower-bound search that does not look at FSorted; an equal entry moves hi left, so lo ends on
// the first match. For [A, B, B, C] and "B" it probes index 1 (equal), then 0 (less), giving true
// and Index 1; for "D" it gives false and Index 4.
bool TStringList::Find(const QString &S, int &Index) const {
    bool found = false;
    int lo = 0;
    int hi = Count() - 1;
    while (lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        const int c = CompareStrings(FItems[static_cast<std::size_t>(mid)].FString, S);
        if (c < 0) {
            lo = mid + 1;
        } else {
            hi = mid - 1;
            if (c == 0) found = true; // keep looking left for the first match
        }
    }
    Index = lo;
    return found;
}

void TStringList::Sort() {
    // Stable, so equal strings keep their order. It raises a change even when nothing moved, and
    // it does not set Sorted.
    std::stable_sort(FItems.begin(), FItems.end(), [](const TStringItem &a, const TStringItem &b) {
        return CompareStrings(a.FString, b.FString) < 0;
    });
    Changed();
}

void TStringList::ReorderAfterRewrite() {
    if (!FSorted) return;
    Sort();
    if (FDuplicates == TDuplicates::dupAccept) return;
    const auto same = [](const TStringItem &a, const TStringItem &b) {
        return CompareStrings(a.FString, b.FString) == 0;
    };
    // After the stable sort, std::unique keeps the earliest of each run of equal strings. Lists
    // with dupIgnore and with dupError both lose the later equals here, without an exception. The
    // erase raises no change of its own.
    FItems.erase(std::unique(FItems.begin(), FItems.end(), same), FItems.end());
}

void TStringList::SetSorted(bool Value) {
    if (Value == FSorted) return;
    // Switching on sorts the list but keeps existing duplicates, whatever the policy; switching
    // off leaves the order as it is.
    if (Value) Sort();
    FSorted = Value;
}

void TStringList::EndUpdate() {
    // An unmatched EndUpdate is ignored, and OnChange fires only if a change came in during the
    // bracket.
    if (FUpdateCount == 0) return;
    if (--FUpdateCount == 0 && FChangedInUpdate) {
        FChangedInUpdate = false;
        if (OnChange) OnChange();
    }
}

void TStringList::Changed() {
    if (FUpdateCount > 0) {
        FChangedInUpdate = true;
    } else if (OnChange) {
        OnChange();
    }
}

// ---------------------------------------------------------------------------

QString TVELStringList::ApplyInsertMode(const QString &S) const {
    // Only the two upper modes change the string; every other mode returns it as given.
    switch (FInsertMode) {
    case TVELStringListInsertMode::slimUpper: return UpperCase(S);
    case TVELStringListInsertMode::slimTrimUpper: return TrimUpper(S);
    case TVELStringListInsertMode::slimNone:
    case TVELStringListInsertMode::slimTrim:
    case TVELStringListInsertMode::slimNCSCompareNone:
    case TVELStringListInsertMode::slimNCSCompareTrim: break;
    }
    return S;
}

void TVELStringList::SetStrings(int Index, const QString &S) {
    TStringList::SetStrings(Index, ApplyInsertMode(S));
}

int TVELStringList::Add(const QString &S) { return TStringList::Add(ApplyInsertMode(S)); }

int TVELStringList::AddObject(const QString &S, void *AObject) {
    return TStringList::AddObject(ApplyInsertMode(S), AObject);
}

void TVELStringList::AddStrings(const TStringList &Strings) {
    std::vector<std::pair<QString, void *>> source;
    source.reserve(static_cast<std::size_t>(Strings.Count()));
    for (int i = 0; i < Strings.Count(); ++i) source.emplace_back(Strings.Strings(i), Strings.Objects(i));
    TUpdateBracket bracket(*this);
    for (const auto &[s, obj] : source) AddObject(ApplyInsertMode(s), obj);
}

int TVELStringList::IndexOf(const QString &S) const { return TStringList::IndexOf(ApplyInsertMode(S)); }

void TVELStringList::Insert(int Index, const QString &S) { TStringList::Insert(Index, ApplyInsertMode(S)); }

void TVELStringList::InsertObject(int Index, const QString &S, void *AObject) {
    TStringList::InsertObject(Index, ApplyInsertMode(S), AObject);
}

void TVELStringList::InsertItem(int Index, const QString &S, void *AObject) {
    // The base AddObject reaches this through the virtual call, so every path that stores a string
    // passes it through the insert mode here.
    TStringList::InsertItem(Index, ApplyInsertMode(S), AObject);
}

bool TVELStringList::AddUnique(const QString &S) {
    if (IndexOf(S) >= 0) return false;
    Add(S);
    return true;
}

void TVELStringList::SetInsertMode(TVELStringListInsertMode Value) {
    if (Value == FInsertMode) return;
    FInsertMode = Value;
    // Other modes leave the stored strings as they are; only a switch to an upper mode rewrites
    // them now.
    if (Value == TVELStringListInsertMode::slimUpper || Value == TVELStringListInsertMode::slimTrimUpper)
        NormaliseAll();
}

void TVELStringList::SetToUpperCase() { SetInsertMode(TVELStringListInsertMode::slimUpper); }

void TVELStringList::SetToTrimUpperCase() { SetInsertMode(TVELStringListInsertMode::slimTrimUpper); }

void TVELStringList::SetNoDuplicates() {
    // SetSorted does not remove the duplicates already in the list; only later equal adds are
    // ignored.
    SetDuplicates(TDuplicates::dupIgnore);
    SetSorted(true);
}

void TVELStringList::Append2All(const QString &AppendStr, bool AppendLineNo) {
    TUpdateBracket bracket(*this);
    // The number appended is the position before reordering: ["a", "b"] with "-" and true give
    // "a-0" and "b-1" before the insert mode is applied.
    for (int i = 0; i < Count(); ++i) {
        QString &s = FItems[static_cast<std::size_t>(i)].FString;
        s = ApplyInsertMode(s + AppendStr + (AppendLineNo ? QString::number(i) : QString()));
    }
    ReorderAfterRewrite();
    // This is called even for an empty list, so an empty list still raises OnChange.
    Changed();
}

void TVELStringList::NormaliseAll() {
    TUpdateBracket bracket(*this);
    for (TStringItem &item : FItems) item.FString = ApplyInsertMode(item.FString);
    ReorderAfterRewrite();
    Changed();
}

} // namespace kog
