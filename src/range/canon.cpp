#include "range/canon.h"

#include "range/designs.h"
#include "ui/units.h"

namespace pimo {

namespace {

const Font kLegendFont{"MS Sans Serif", 9.75F, true};
const Font kOverlayFont{"Times New Roman", 12, true};

Shape circleOf(float size)
{
    Shape shape;
    shape.Kind = ShapeKind::Circle;
    shape.Width = size;
    shape.Height = size;
    return shape;
}

Shape arcDotTemplate(float size)
{
    Shape dot;
    dot.Kind = ShapeKind::Square;
    dot.Width = size;
    dot.Height = size;
    dot.BorderColor = colors::kBlue;
    dot.FillColor = colors::kRed;
    return dot;
}

Line lineOf(Color color)
{
    Line line;
    line.BorderColor = color;
    return line;
}

Label labelOf(std::string caption, Font font, Color color)
{
    Label label;
    label.Caption = std::move(caption);
    label.Font = std::move(font);
    label.ForeColor = color;
    return label;
}

void designDialog(PictureBox& box, std::int16_t picture)
{
    box.Picture = Picture{PictureSet::Dialogs, picture};
    box.BorderStyle = BorderStyle::None;
    box.Width = 5445;
    box.Height = 2175;
    box.Visible = false;
}

CommandButton buttonOf(std::string caption, float left, float top)
{
    CommandButton button;
    button.Caption = std::move(caption);
    button.Left = left;
    button.Top = top;
    button.Width = 975;
    button.Height = 375;
    return button;
}

ScrollBar sliderOf(std::int16_t min, std::int16_t max, std::int16_t smallChange,
                   std::int16_t largeChange, std::int16_t value, float left)
{
    ScrollBar slider(Orientation::Horizontal, min, max, smallChange, largeChange, value);
    slider.Left = left;
    slider.Top = 1650;
    slider.Width = 3495;
    slider.Height = 255;
    return slider;
}

Label valueLabel(float left, float top)
{
    Label label = labelOf("0", Font{"MS Sans Serif", 9.75F, true}, colors::kBlack);
    label.Left = left;
    label.Top = top;
    label.Visible = true;
    return label;
}

Image closeBox(float top)
{
    Image box;
    box.Left = 5130;
    box.Top = top;
    box.Width = 255;
    box.Height = 240;
    box.Visible = true;
    return box;
}

}  // namespace

Canon::Canon(Ports ports_)
    : ports(ports_),
      Toolbar1(makeToolbar()),
      bouletlegend(Legende, circleOf(105)),
      VScrolleg(Orientation::Vertical, 0, 10, 1, 1, 0),
      StatusBar1(makeStatusBar(ports_.textMetrics)),
      boulet(Fond, circleOf(100 / kTwipsPerPixel)),
      Pa(Fond, arcDotTemplate(25 / kTwipsPerPixel)),
      Vio(lineOf(colors::kRed)),
      fdvo(lineOf(colors::kRed)),
      fgvo(lineOf(colors::kRed)),
      vect(lineOf(colors::kRed)),
      vectd(lineOf(colors::kRed)),
      vectg(lineOf(colors::kRed)),
      LegVo(labelOf("Vo", Font{"Times New Roman", 9.75F, true}, colors::kRed)),
      Legaxex(labelOf("x", kOverlayFont, colors::kBlack)),
      legaxez(labelOf("z", kOverlayFont, colors::kBlack)),
      Legalpha(labelOf("a", Font{"Symbol", 12, true}, colors::kBlue)),
      Oleg(labelOf("0", Font{"MS Sans Serif", 8.25F, true}, colors::kBlack)),
      HScrollVo(sliderOf(30, 200, 5, 10, 30, 255)),
      ValVo(valueLabel(2400, 1260)),
      DialogVoOk(buttonOf("OK", 4290, 510)),
      DialogVocancel(buttonOf("Annuler", 4290, 960)),
      quitdialogVo(closeBox(45)),
      HScrollalpha(sliderOf(0, 90, 5, 5, 0, 240)),
      Valalpha(valueLabel(2085, 1260)),
      dialogalphaok(buttonOf("OK", 4290, 480)),
      dialogalphacancel(buttonOf("Annuler", 4290, 930)),
      quitdialogalpha(closeBox(60)),
      HScrollmb(sliderOf(500, 5000, 50, 100, 1000, 255)),
      valmb(valueLabel(2130, 1200)),
      dialogmbok(buttonOf("OK", 4290, 510)),
      dialogmbcancel(buttonOf("Annuler", 4290, 960)),
      quitdialogmb(closeBox(45)),
      HScrolldt(sliderOf(100, 2000, 50, 50, 100, 255)),
      Valdt(valueLabel(2130, 1200)),
      Dialogdtok(buttonOf("OK", 4290, 510)),
      Dialogdtcancel(buttonOf("Annuler", 4290, 960)),
      Quitdialogdt(closeBox(45))
{
    designDialog(dialogVo, 1);
    designDialog(dialogalpha, 2);
    designDialog(Dialogmb, 3);
    designDialog(Dialogdt, 4);

    FLegende.BackColor = colors::kWhite;
    FLegende.Font = kLegendFont;
    Legende.BackColor = colors::kWindow;
    Legende.BorderStyle = BorderStyle::None;
    Legende.Font = kLegendFont;

    Titre = labelOf("", Font{"Comic Sans MS", 14.25F, true, false, true}, colors::kBlack);
    Titre.Alignment = Alignment::Center;
    Titre.Visible = true;

    Fond.BorderStyle = BorderStyle::None;
    Fond.Visible = false;
    ICanon.Visible = true;
    Cible.Visible = true;

    Legaxex.Alignment = Alignment::Center;
    legaxez.Alignment = Alignment::Center;
    // Labels that size themselves take the size of their design caption.
    for (Label* label : {&Legaxex, &legaxez, &Legalpha}) {
        autoSize(*label, ports.textMetrics, 1);
    }
    for (Label* label : {&ValVo, &Valalpha, &valmb, &Valdt}) {
        autoSize(*label, ports.textMetrics, kTwipsPerPixel);
    }
    LegVo.Width = 255 / kTwipsPerPixel;
    LegVo.Height = 255 / kTwipsPerPixel;
    Oleg.Alignment = Alignment::Center;
    Oleg.Visible = true;

    Graphefond.Visible = false;
    graph.BackColor = colors::kWindow;
    xleg.Visible = true;
    zleg.Visible = true;

    // The windowless controls of each picture box, in their design order.
    Fond.Add(&ICanon);
    Fond.Add(&Cible);
    for (Line* line :
         {&Vio, &fdvo, &fgvo, &vect, &vectd, &vectg, &Linex, &Linez, &fdx, &fgx, &fdz, &fgz}) {
        Fond.Add(line);
    }
    for (Label* label : {&LegVo, &Legaxex, &legaxez, &Legalpha}) {
        Fond.Add(label);
    }
    Graphefond.Add(&xleg);
    Graphefond.Add(&zleg);
    Graphefond.Add(&Oleg);

    TimeB.Interval = 250;
    Timexplo.Interval = 100;
    timequit1.Interval = 1000;
    Timequit2.Interval = 1000;
}

std::array<ParameterDialog, 4> parameterDialogs(Canon& canon)
{
    return {{
        {canon.dialogVo, canon.HScrollVo, canon.ValVo, canon.DialogVoOk, canon.DialogVocancel,
         canon.quitdialogVo},
        {canon.dialogalpha, canon.HScrollalpha, canon.Valalpha, canon.dialogalphaok,
         canon.dialogalphacancel, canon.quitdialogalpha},
        {canon.Dialogdt, canon.HScrolldt, canon.Valdt, canon.Dialogdtok, canon.Dialogdtcancel,
         canon.Quitdialogdt},
        {canon.Dialogmb, canon.HScrollmb, canon.valmb, canon.dialogmbok, canon.dialogmbcancel,
         canon.quitdialogmb},
    }};
}

}  // namespace pimo
