#pragma once

#include <QLabel>
#include <QTextLayout>

#include <memory>

namespace rt {

// A label of plain text that wraps at word boundaries and, where a word is wider than
// the line, inside it. QLabel wraps at word boundaries only, so a long key quoted in a
// message ran past the edge of its box and was cut off there. The text is given once,
// at construction: QLabel::setText cannot be overridden to drop the layout kept here.
class WrappingLabel final : public QLabel {
    Q_OBJECT
public:
    explicit WrappingLabel(const QString& text, QWidget* parent = nullptr);

    // The width the text takes on one line, up to `limit`.
    int naturalWidth(int limit) const;
    // The height of the text wrapped to `width`.
    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override { return true; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Lays the text out for `width` unless it already is.
    const QTextLayout& layoutFor(int width) const;

    mutable std::unique_ptr<QTextLayout> layout_;
    mutable int layoutWidth_ = -1;
};

} // namespace rt
