#pragma once

#include <QByteArray>
#include <QColor>
#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

// One change to a control, grid column, menu item, action, page or label,
// addressed by its object name (grid columns by their column name).  Lists of
// these are the decisions the settings make about the user interface; the
// window side applies them to whatever exists and skips the rest.
struct UiChange
{
    enum class Kind {
        Visible,          // flag: shown or hidden
        Enabled,          // flag
        Caption,          // text: caption, label text or column caption
        Width,            // number: pixels
        Background,       // value: QColor
        Date,             // value: QDate of a date editor
        Picture,          // value: picture bytes (PNG, JPEG, ...)
        Property,         // text: Qt property name; value: its value
        Field,            // text: the row-set field a grid column shows
        SameVisibilityAs, // text: the object or column whose visibility is copied
    };

    Kind kind = Kind::Visible;
    QString name;
    bool flag = false;
    QString text;
    int number = 0;
    QVariant value;

    static UiChange visible(const QString &name, bool shown)
    {
        UiChange c = make(Kind::Visible, name);
        c.flag = shown;
        return c;
    }
    static UiChange enabled(const QString &name, bool on)
    {
        UiChange c = make(Kind::Enabled, name);
        c.flag = on;
        return c;
    }
    static UiChange caption(const QString &name, const QString &text)
    {
        UiChange c = make(Kind::Caption, name);
        c.text = text;
        return c;
    }
    static UiChange width(const QString &name, int pixels)
    {
        UiChange c = make(Kind::Width, name);
        c.number = pixels;
        return c;
    }
    static UiChange background(const QString &name, const QColor &color)
    {
        UiChange c = make(Kind::Background, name);
        c.value = color;
        return c;
    }
    static UiChange date(const QString &name, const QDate &date)
    {
        UiChange c = make(Kind::Date, name);
        c.value = date;
        return c;
    }
    static UiChange picture(const QString &name, const QByteArray &bytes)
    {
        UiChange c = make(Kind::Picture, name);
        c.value = bytes;
        return c;
    }
    static UiChange property(const QString &name, const QString &property, const QVariant &value)
    {
        UiChange c = make(Kind::Property, name);
        c.text = property;
        c.value = value;
        return c;
    }
    static UiChange field(const QString &name, const QString &field)
    {
        UiChange c = make(Kind::Field, name);
        c.text = field;
        return c;
    }
    static UiChange sameVisibilityAs(const QString &name, const QString &source)
    {
        UiChange c = make(Kind::SameVisibilityAs, name);
        c.text = source;
        return c;
    }

    friend bool operator==(const UiChange &, const UiChange &) = default;

private:
    static UiChange make(Kind kind, const QString &name)
    {
        UiChange c;
        c.kind = kind;
        c.name = name;
        return c;
    }
};

// The last change of that kind for that name (names compare exactly).
inline std::optional<UiChange> findChange(const QList<UiChange> &changes, const QString &name,
                                          UiChange::Kind kind)
{
    for (auto it = changes.crbegin(); it != changes.crend(); ++it) {
        if (it->kind == kind && it->name == name)
            return *it;
    }
    return std::nullopt;
}
