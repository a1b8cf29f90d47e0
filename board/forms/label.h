// Forms: a label, its caption's lines broken at carriage returns.
#pragma once

#include "dropforwarder.h"

#include <QLabel>

namespace pegvault::forms {

// A label placed in twips. A carriage return in its Caption starts a new
// line; the Caption itself keeps the carriage return.
class Label : public QLabel, public DropForwarder {
    Q_OBJECT

public:
    Label(QWidget* parent, double left, double top, double width, double height);

    double Left() const { return m_left; }
    double Top() const { return m_top; }
    const QString& Caption() const { return m_caption; }
    void setCaption(const QString& caption);
    bool FontItalic() const { return font().italic(); }
    void setFontItalic(bool italic);

private:
    double m_left;
    double m_top;
    QString m_caption;
};

} // namespace pegvault::forms
