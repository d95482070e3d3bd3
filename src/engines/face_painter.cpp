/*
 * Creates and paints the faces of the faces exercise. RandomFace fills a TFaceParams record field
 * by field in a fixed order of random draws, so the same sequence of draws always gives the same
 * face. PaintFace turns the record's percentages into pixels of the given size and paints through
 * a TCanvas over the caller's QPainter, layer on layer from background to mouth, so later shapes
 * cover earlier ones. RepaintFacePixmap sizes a pixmap to device pixels and paints in logical
 * pixels; FacePixmap calls it on an empty pixmap.
 */
#include "face_painter.h"

#include "canvas.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kog {

bool SameFace(const TFaceParams &A, const TFaceParams &B) {
    // B's copy takes A's Spare so the defaulted operator== compares only the fields the painter
    // reads; records that differ only in Spare (say 0 and 5) compare equal.
    TFaceParams b = B;
    b.Spare = A.Spare;
    return A == b;
}

TFaceParams RandomFace(bool Hard, TRandomSource &Random) {
    // One draw for a field: Base + r, r uniform in 0..Count-1. Where the
    // "Stufe 2" column gives a smaller range, r is halved there (integer
    // division); fields with one range in both columns use Same.
    auto Halved = [&](int Base, int Count) {
        // For example, Halved(10, 14) gives 10..23 normally and 10..16 in "Stufe 2", since 13 / 2
        // = 6.
        const int r = Random.RandomInt(Count);
        return Base + (Hard ? r / 2 : r);
    };
    auto Same = [&](int Base, int Count) { return Base + Random.RandomInt(Count); };
    auto Chance = [&](int Numerator, int Denominator) { return Random.RandomInt(Denominator) < Numerator; };

    TFaceParams f;
    // Fields that do not follow the halving rule: in "Stufe 2" always hair,
    // upper brows, cheek lines and an inset of 3.
    f.HasHair = Hard ? true : Chance(8, 9);
    f.HairLow = Chance(4, 9);
    f.HairOn = true;
    {
        // 0..2, a 2 drawn again once: 4/9, 4/9, 1/9; halved in "Stufe 2".
        int r = Random.RandomInt(3);
        if (r == 2) r = Random.RandomInt(3);
        f.HairStyle = static_cast<quint8>(Hard ? r / 2 : r);
    }
    f.HairInset = Hard ? 3 : Same(1, 27);
    f.EyeSpacing = Same(5, 18);
    f.EyeWidth = Halved(10, 14);
    f.EyeHeight = Halved(5, 8);
    f.EyeTop = Halved(12, 25);
    {
        const int r = Random.RandomInt(256);
        const int g = Random.RandomInt(256);
        const int b = Random.RandomInt(256);
        f.IrisColour = RGB2Color(r, g, b);
    }
    f.Eyelids = Chance(1, 2);
    f.Wrinkles = Halved(0, 3);
    f.WrinkleWidth = Same(0, 19);
    f.BrowGap = Halved(8, 10);
    // Spare is drawn although the painter ignores it; each draw consumes a value from Random, so
    // every later field depends on this draw staying in place.
    f.Spare = Same(0, 6);
    f.BrowUpper = Hard ? true : Chance(1, 2);
    f.BrowTilt = Same(0, 3);
    f.NoseWidth = Halved(0, 20);
    f.NoseTop = Same(30, 10);
    f.NoseLength = Halved(0, 35);
    f.NoseStart = Halved(0, 7);
    f.NoseEnd = Halved(200, 55);
    f.CheekLines = Hard ? true : Chance(1, 2);
    f.CheekTop = Halved(40, 20);
    f.CheekLength = Same(10, 11);
    f.CheekSpread = Halved(5, 35);
    f.CheekSlant = Halved(1, 20);
    f.MouthTop = Same(30, 10);
    f.MouthHeight = Same(20, 10);
    f.MouthWidth = Same(10, 40);
    f.MouthStartDepth = Same(70, 40);
    f.MouthEndDepth = Same(70, 40);
    return f;
}

void PaintFace(QPainter &Painter, QSize Size, const TFaceParams &F) {
    const int W = Size.width();
    const int H = Size.height();
    auto OfW = [W](int Percent) { return Percent * W / 100; };
    auto OfH = [H](int Percent) { return Percent * H / 100; };
    TCanvas c(Painter);

    // 1. Derived sizes.
    int D = W / 2;
    int e = OfH(F.EyeTop);
    if (e < 15) e = 15;
    if (e > H / 2) e = H / 2;
    const int C = OfW(F.EyeWidth);
    const int B = OfH(F.EyeHeight);
    const int s = OfW(F.EyeSpacing) / 2;
    // The eyes lie symmetric about the middle D. For W = 70, EyeSpacing 10 and EyeWidth 14: D =
    // 35, s = 7 / 2 = 3, C = 9, so E = 23 and G = 38.
    const int E = D - s - C;
    const int G = D + s;
    int f = OfH(F.BrowGap);
    // A gap larger than the eye top is cut so the brow ellipse's top lands at y = e - f = 2.
    if (f > e) f = e - 2;
    const int A = OfH(F.BrowTilt);

    // 2. Background.
    c.SetPenColor(cl::clBtnFace);
    c.SetBrushColor(cl::clBtnFace);
    c.Rectangle(0, 0, W, H);

    // 3. Head.
    c.SetPenColor(cl::clSilver);
    c.SetBrushColor(cl::clYellow);
    c.Ellipse(1, 1, W, H);

    // 4. Hair.
    if (F.HasHair && F.HairOn) {
        c.SetPenColor(cl::clGray);
        for (int x = F.HairInset; x < W - F.HairInset; x += 3) {
            const double dx = x - D;
            // y0 is the top of a circle of radius D about (D, D); max keeps sqrt off negative
            // values. For D = 35 and x = 5: sqrt(1225 - 900) = 18.03, y0 = trunc(16.97) = 16.
            const int y0 = static_cast<int>(std::trunc(D - std::sqrt(std::max(0.0, double(D) * D - dx * dx))));
            const int n = F.HairLow ? y0 - 2 : y0 + 4;
            int start = 1;
            if (F.HairStyle == 1) start = n - 7;
            else if (F.HairStyle == 2) start = 6 - n / 5;
            c.MoveTo(x, start);
            c.LineTo(x, n + 7);
        }
    }

    // 5. Forehead lines.
    if (F.Wrinkles > 0) {
        c.SetPenColor(cl::clGray);
        const int k = OfW(F.WrinkleWidth);
        for (int i = 1; i <= std::min(F.Wrinkles, 3); ++i) {
            const int y = i * H / 40 + e / 2;
            c.MoveTo(D - k / 2 - i * W / 70, y);
            c.LineTo(D + k / 2 + i * W / 70, y);
        }
    }

    // 6. Eyes.
    c.SetPenColor(cl::clOlive);
    c.SetBrushColor(cl::clWhite);
    c.Ellipse(E, e, E + C, e + B);
    c.Ellipse(G, e, G + C, e + B);

    // 7. Irises.
    c.SetBrushColor(F.IrisColour);
    c.Ellipse(E + C / 4, e + 1, E + C - C / 4, e + B - 1);
    c.Ellipse(G + C / 4, e + 1, G + C - C / 4, e + B - 1);

    // 8. Pupils.
    c.SetPenColor(cl::clBlack);
    c.SetBrushColor(cl::clBlack);
    c.Ellipse(E + C / 2 - 2, e + B / 2 - 1, E + C / 2 + 2, e + B / 2 + 1);
    c.Ellipse(G + C / 2 - 2, e + B / 2 - 1, G + C / 2 + 2, e + B / 2 + 1);

    // 9. Eyelids (pen still black, as for the brows and the nose).
    if (F.Eyelids) {
        c.Arc(E, e - 1, E + C, e + B - 1, W, 0, 0, e);
        c.Arc(G, e - 1, G + C, e + B - 1, W, e, 0, 0);
    }

    // 10. Brows.
    if (F.BrowUpper) {
        // Each brow is an arc of the eye ellipse moved up by f; A moves the arc point on the
        // brow's outer side (x = E on the left, G + C on the right), and the two branches swap
        // start and end points.
        c.Arc(E, e - f, E + C, e + B - f, E + C, e - f - B, E, e - f + A);
        c.Arc(G, e - f, G + C, e + B - f, G + C, e - f - B + A + 2, G, e - f);
    } else {
        c.Arc(E, e - f, E + C, e + B - f, E, e - f + A, E + C, e - f - B);
        c.Arc(G, e - f, G + C, e + B - f, G, e - f - 2, G + C, e - f - B + A);
    }

    // 11. Nose.
    const int w = std::min(OfW(F.NoseWidth), W / 2);
    int v = std::min(OfH(F.NoseTop), H / 2);
    v = std::max(v, e - 5);
    const int a = OfH(F.NoseLength);
    const int b = OfH(F.NoseStart);
    int u = OfH(F.NoseEnd);
    // With H = 60, NoseEnd 200..254 gives u = 120 or more, above any v up to 30, so u becomes v +
    // 5 and the end point's y is a - 5.
    if (v < u) u = v + 5;
    if (D < 11) D = 11;
    c.Arc(D - w / 2, v, D + w / 2, v + a, D - w / 2, v + b - 2, D + w / 2, v + a - u);

    // 12. Cheek lines.
    if (F.CheekLines) {
        c.SetPenColor(cl::clGray);
        int t = OfH(F.CheekTop);
        t = std::max(t, v + a / 2);
        t = std::min(t, H - H / 10);
        int r = OfH(F.CheekLength);
        if (H - t < r) r = H - t - 10;
        const int o = std::max(std::min(OfW(F.CheekSpread), W / 3), 1);
        const int m = std::max(std::min(OfW(F.CheekSlant), W / 5), 1);
        // The lines start half the larger of cheek spread and nose width from the middle, then run
        // m pixels outward over r rows.
        const int R = std::max(o, w) / 2;
        c.MoveTo(D - R, t);
        c.LineTo(D - R - m, t + r);
        c.MoveTo(D + R, t);
        c.LineTo(D + R + m, t + r);
    }

    // 13. Mouth: three arcs, the lower parts of their ellipses.
    c.SetPenColor(cl::clGray);
    int h = OfH(F.MouthHeight);
    int l = OfH(F.MouthTop + F.MouthHeight / 2);
    l = std::max(l, (v + a) - h / 2);
    l = std::min(l, H - H / 30);
    if (H - l < h) h = std::abs(H - l - 3);
    const int g = std::max(std::min(OfW(F.MouthWidth), W / 2), 1);
    // 65 is added to the depths: 70 + 65 = 135 % of H = 60 is 81, so start and end points lie
    // below the picture at x = 1 and x = W.
    const int p = OfH(F.MouthStartDepth + 65);
    const int q = OfH(F.MouthEndDepth + 65);
    for (int k = 0; k <= 2; ++k) {
        const int dy = k * (H / 30);
        c.Arc(D - g / 2, l + dy, D + g / 2, l + h + dy, 1, p, W, q);
    }
}

QPixmap FacePixmap(const TFaceParams &Face, QSize LogicalSize, qreal DevicePixelRatio) {
    QPixmap pm;
    RepaintFacePixmap(pm, Face, LogicalSize, DevicePixelRatio);
    return pm;
}

void RepaintFacePixmap(QPixmap &Pixmap, const TFaceParams &Face, QSize LogicalSize, qreal DevicePixelRatio) {
    // A 70 x 60 face at ratio 2 needs 140 x 120 device pixels; the pixmap is only replaced when
    // that differs, and the ratio is set each time so PaintFace keeps painting in logical pixels.
    const QSize device = (QSizeF(LogicalSize) * DevicePixelRatio).toSize();
    if (Pixmap.size() != device) Pixmap = QPixmap(device);
    Pixmap.setDevicePixelRatio(DevicePixelRatio);
    QPainter p(&Pixmap);
    PaintFace(p, LogicalSize, Face);
}

} // namespace kog
