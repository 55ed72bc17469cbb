#pragma once
// The drawing surface the report, graph and label code draws on: an
// off-screen picture for the Graph tab, a printer (or PDF) for the printed
// report and labels, or a recording for tests and benchmarks.
//
// Coordinates are whole units: pixels on a picture, points (1/72 inch) on
// a printed page. A text is drawn with its first line's baseline at (x, y);
// each carriage return (character 13) in it starts a new line below. The
// colour and the font, once set, hold for everything drawn after them.
// Rectangles and ovals are given by left, top, width and height.

#include <QList>
#include <QString>

#include <utility>
#include <vector>

namespace reports {

struct Colour {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Colour&, const Colour&) = default;
};

inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kGrey{192, 192, 192};
inline constexpr Colour kRed{255, 0, 0};
inline constexpr Colour kWhite{255, 255, 255};

class Painter {
public:
    virtual ~Painter();
    virtual void setColour(const Colour& colour) = 0;
    virtual void setFont(const QString& name, int size) = 0;
    virtual void drawText(int x, int y, const QString& text) = 0;
    virtual void drawLine(int x1, int y1, int x2, int y2) = 0;
    virtual void drawRect(int x, int y, int width, int height) = 0;
    virtual void fillRect(int x, int y, int width, int height) = 0;
    virtual void fillOval(int x, int y, int width, int height) = 0;
    // Ends the page and starts the next one (printers only).
    virtual void newPage() = 0;
};

// Keeps every call with the page it was made on (from 1), the colour and
// the font in force. Fonts are empty until set: labels are drawn in the
// surface's own default font. The calls are kept compactly (the texts side
// by side in one buffer), so that recording a hundred thousand labels costs
// little more than laying them out; ops() gives them back one by one.
class RecordingPainter final : public Painter {
public:
    enum class Kind { Text, Line, Rect, FillRect, FillOval };
    struct Op {
        Kind kind;
        int page;
        int x, y;
        int width, height;   // a line's second point is (width, height)
        QString text;
        Colour colour;
        QString fontName;
        int fontSize;
        friend bool operator==(const Op&, const Op&) = default;
    };

    void setColour(const Colour& colour) override { colour_ = colour; }
    void setFont(const QString& name, int size) override;
    void drawText(int x, int y, const QString& text) override;
    void drawLine(int x1, int y1, int x2, int y2) override { add(Kind::Line, x1, y1, x2, y2); }
    void drawRect(int x, int y, int w, int h) override { add(Kind::Rect, x, y, w, h); }
    void fillRect(int x, int y, int w, int h) override { add(Kind::FillRect, x, y, w, h); }
    void fillOval(int x, int y, int w, int h) override { add(Kind::FillOval, x, y, w, h); }
    void newPage() override { ++page_; }

    // Every call, in drawing order.
    QList<Op> ops() const;
    // The calls of one kind, in drawing order.
    QList<Op> ops(Kind kind) const;
    qsizetype count() const { return qsizetype(calls_.size()); }
    // The pages begun so far (1 before any newPage()).
    int pages() const { return page_; }
    void reserve(qsizetype calls, qsizetype textCharacters = 0);

private:
    struct Call {
        Kind kind;
        int page;
        int x, y, width, height;
        qsizetype textStart, textLength;
        Colour colour;
        int font;   // index into fonts_, -1 for none
    };
    void add(Kind kind, int x, int y, int w, int h, qsizetype textStart = 0, qsizetype textLength = 0)
    {
        calls_.push_back(Call{kind, page_, x, y, w, h, textStart, textLength, colour_, font_});
    }
    Op expand(const Call& call) const;

    std::vector<Call> calls_;
    QString texts_;
    QList<std::pair<QString, int>> fonts_;
    int page_ = 1;
    Colour colour_ = kBlack;
    int font_ = -1;
};

// A double turned into a whole number the way every drawing position is:
// the fraction dropped (towards zero), held within +-10,000,000 so that no
// value, however large, overflows on its way to the surface; NaN gives 0.
int toDrawingUnits(double value);

} // namespace reports
