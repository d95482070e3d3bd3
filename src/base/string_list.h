#pragma once
// Ordered list of strings, each with an attached object pointer that the list
// does not own. Searching and sorting ignore case and follow the user's locale.
// TVELStringList adds insert modes that normalise every string taken in.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

namespace kog {

enum class TDuplicates : std::uint8_t { dupIgnore, dupAccept, dupError };

// TStringList: an ordered list of strings, optionally sorted, with a policy for duplicates.
class TStringList {
public:
    TStringList() = default;
    TStringList(const TStringList &) = default;
    TStringList &operator=(const TStringList &) = default;
    virtual ~TStringList() = default;

    int Count() const { return static_cast<int>(FItems.size()); }
    const QString &Strings(int Index) const;
    const QString &operator[](int Index) const { return Strings(Index); }
    virtual void SetStrings(int Index, const QString &S);
    void *Objects(int Index) const;
    void SetObjects(int Index, void *AObject);

    virtual int Add(const QString &S);
    virtual int AddObject(const QString &S, void *AObject);
    virtual void AddStrings(const TStringList &Strings);
    virtual int IndexOf(const QString &S) const;
    int IndexOfObject(const void *AObject) const;
    virtual void Insert(int Index, const QString &S);
    virtual void InsertObject(int Index, const QString &S, void *AObject);
    void Delete(int Index);
    void Clear();
    void Exchange(int Index1, int Index2);
    // Replaces the content by the strings and objects of Source (taken in by AddStrings).
    void Assign(const TStringList &Source);
    void Assign(const QStringList &Source);
    QStringList ToStringList() const;

    // Sorted lists only: true if S is present. Index is then the first match,
    // otherwise the place where S would be inserted.
    bool Find(const QString &S, int &Index) const;
    void Sort();
    bool Sorted() const { return FSorted; }
    void SetSorted(bool Value);
    TDuplicates Duplicates() const { return FDuplicates; }
    void SetDuplicates(TDuplicates Value) { FDuplicates = Value; }

    // Changes between BeginUpdate and the matching EndUpdate raise OnChange once, at the end.
    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();
    int UpdateCount() const { return FUpdateCount; }
    std::function<void()> OnChange;

    // Case-insensitive, locale-aware comparison used for searching and sorting.
    static int CompareStrings(const QString &S1, const QString &S2);

protected:
    struct TStringItem {
        QString FString;
        void *FObject = nullptr;
    };
    // Puts S at Index without regard to sorting or duplicates.
    virtual void InsertItem(int Index, const QString &S, void *AObject);
    void Changed();
    void CheckIndex(int Index) const;
    // After strings were rewritten in place: restores the order of a sorted list
    // and, unless duplicates are accepted, drops the entries that became equal.
    void ReorderAfterRewrite();
    std::vector<TStringItem> FItems;

private:
    bool FSorted = false;
    TDuplicates FDuplicates = TDuplicates::dupIgnore;
    int FUpdateCount = 0;
    bool FChangedInUpdate = false;
};

enum class TVELStringListInsertMode : std::uint8_t {
    slimNone,
    slimUpper,
    slimTrimUpper,
    slimTrim,
    slimNCSCompareNone,
    slimNCSCompareTrim
};

// TVELStringList: the string list with insert modes (at the end, at the start, at random).
class TVELStringList : public TStringList {
public:
    TVELStringList() = default;

    void SetStrings(int Index, const QString &S) override;
    int Add(const QString &S) override;
    int AddObject(const QString &S, void *AObject) override;
    void AddStrings(const TStringList &Strings) override;
    int IndexOf(const QString &S) const override;
    void Insert(int Index, const QString &S) override;
    void InsertObject(int Index, const QString &S, void *AObject) override;

    // Adds S only if its normalised form is not in the list yet; true if added.
    bool AddUnique(const QString &S);
    TVELStringListInsertMode InsertMode() const { return FInsertMode; }
    void SetInsertMode(TVELStringListInsertMode Value);
    void SetToUpperCase();
    void SetToTrimUpperCase();
    void SetNoDuplicates();
    void Append2All(const QString &AppendStr, bool AppendLineNo);
    QString ApplyInsertMode(const QString &S) const;

protected:
    void InsertItem(int Index, const QString &S, void *AObject) override;

private:
    // Brings every stored string into the current mode's form.
    void NormaliseAll();
    TVELStringListInsertMode FInsertMode = TVELStringListInsertMode::slimNone;
};

} // namespace kog
