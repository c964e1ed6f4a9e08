// VellEasyPrefs: the preferences file. UTF-8; a line with a key and a line with its value, in turn.
#pragma once

#include <QString>

#include <optional>
#include <vector>

// Keys are matched without regard to letter case. Keys that nobody asks for are written back as they were read.
class VellEasyPrefs {
public:
    static QString Path();

    // A file that is missing, unreadable or not text holds nothing; an entry that is cut off doesn't count.
    void Read();
    [[nodiscard]] bool Write() const;

    QString GetPrefString(const QString& key, const QString& fallback = {}) const;
    bool GetPrefBoolean(const QString& key, bool fallback = false) const;
    int GetPrefNumber(const QString& key, int fallback = 0) const;

    // Characters that would break the file's lines are dropped.
    void SetPrefString(const QString& key, QString value);
    void SetPrefBoolean(const QString& key, bool value);
    void SetPrefNumber(const QString& key, int value);

private:
    struct Entry {
        QString key;
        QString value;
    };

    std::optional<size_t> Find(const QString& key) const;

    std::vector<Entry> m_entries;
};
