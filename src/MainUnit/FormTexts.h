#pragma once

// The fixed texts the window shows. Kept together so that every caption can be checked at a
// glance against what the user sees.

namespace texts {

inline constexpr const char* ApplicationTitle = "ORVEX";
inline constexpr const char* Caption = "ORVEX v0.77b";
inline constexpr const char* CaptionWithEquation = "ORVEX v0.77b, z=";

inline constexpr const char* NoReadoutX = "x: -";
inline constexpr const char* NoReadoutY = "y: -";
inline constexpr const char* NoReadoutZ = "z: -";
inline constexpr const char* UndefinedZ = "z: indefined";
inline constexpr const char* NoValueAnywhere = "no point of the definition set has a value";
// After the reason of a refusal: %1 the rewrite that the engine accepts. The key and a click on
// the status row take it into the field.
inline constexpr const char* RewriteOffer = "; did you mean: %1 (F2 takes it)";
inline constexpr const char* RewriteOfferTip =
    "F2 or a click puts the rewrite into the field; Ctrl+Z brings back what you typed";

// The graph's context menu, and what its picture commands say.
inline constexpr const char* SavePicture = "Save picture...";
inline constexpr const char* CopyPicture = "Copy picture";
inline constexpr const char* ResetView = "Reset view";
// The text after the tab is the key, which the menu shows at the right.
inline constexpr const char* FitView = "Fit\tF";
inline constexpr const char* KeepFitted = "Keep fitted";
// The options area folded away, by its key or the button at the end of the status row.
inline constexpr const char* FoldOptions = "Hide options";
inline constexpr const char* FoldOptionsTip =
    "Hide the options area and give its room to the graph (%1)";
inline constexpr const char* UnfoldOptionsTip = "Show the options area (%1)";
inline constexpr const char* SavePictureTitle = "Save picture";
// %1 the file, %2 why it could not be written.
inline constexpr const char* CannotSavePicture = "The picture could not be saved to\n%1\n\n%2.";
// What the status row says once a picture command has done its work; %1 the file's name.
inline constexpr const char* PictureSaved = "saved %1";
inline constexpr const char* PictureCopied = "picture copied";
inline constexpr const char* NoPictureOnAbout =
    "The about page is shown. Choose a mode in the left strip to see the graph, then save it.";

// The tooltips of the right strip's icons, in the order of the items; the left strip's icons
// show their captions.
inline constexpr const char* ViewToolTips[] = {
    "XY: the view from above", "YZ: the view from the side", "XZ: the view from the front",
    "Oblique: the view from above and in front (key O)"};

// The Equation page's small integration button, which shows no caption of its own.
inline constexpr const char* IntegrateButtonName = "Integrate z over the definition set";
inline constexpr const char* IntegrateButtonTip =
    "Integrate z over the definition set: the result appears beside this button";

// The names that screen readers give the equation field, the graph and the two strips.
inline constexpr const char* EquationFieldName = "Equation z = f(x, y)";
inline constexpr const char* GraphName = "Graph: arrow keys turn the view, Home resets it";
inline constexpr const char* SideStripName = "Modes: arrow keys choose, Space or Enter selects";
inline constexpr const char* ViewsStripName =
    "Preset views: arrow keys choose, Space or Enter selects";

inline constexpr const char* SupportedOperations[] = {
    "- prior.0", "+", "-", "", "- prior.1", "*", "/", "", "- prior.2", "^"};
inline constexpr const char* SupportedConstants[] = {
    "e (Euler number)", "pi (Ludolf number)", "rad [deg]", "", "- pseudo:", "# (random number)"};
// Every function the engine takes: those of one argument, then, under their heading, those of
// two arguments.
inline constexpr const char* SupportedFunctions[] = {
    "exp(x)",
    "ln(x)",
    "sqr(x)",
    "sqrt(x)",
    "abs(x)",
    "sin(x)",
    "cos(x)",
    "tan(x)",
    "cot(x)",
    "asin(x)",
    "acos(x)",
    "atan(x)",
    "acot(x)",
    "sinh(x)",
    "cosh(x)",
    "tanh(x)",
    "coth(x)",
    "asinh(x)",
    "acosh(x)",
    "atanh(x)",
    "acoth(x)",
    "floor(x)",
    "ceil(x)",
    "sign(x)",
    "",
    "- two parameters:",
    "log(a,x) = ln(x)/ln(a)",
    "pwr(x,a) = x^a",
    "atan2(y,x)",
    "min(a,b)",
    "max(a,b)",
    "mod(a,b) = a - b*floor(a/b)",
};

// The strict-mathematics box of the Equation page, and what its tooltip says it changes.
inline constexpr const char* StrictCaption = "&Strict mathematics";
inline constexpr const char* StrictHint =
    "Strict mathematics: sqrt of a negative number, 0^a for a < 0, atanh(1) and atanh(-1) have "
    "no value; e and rad take their full-precision values";

// A check box caption without and with its keyboard accelerator.
struct Caption2 {
    const char* Plain;
    const char* Accelerated;
};

// The four boxes whose accelerators follow the radio button of their group. The colour box is
// spelled "differented" when the window opens and "differended" once a radio button was clicked.
inline constexpr Caption2 ColDifValAtStart = {"Color differented values",
                                              "&Color differented values"};
inline constexpr Caption2 ColDifVal = {"Color differended values", "&Color differended values"};
inline constexpr Caption2 ShwNegVal = {"Show negative values", "Show &negative values"};
inline constexpr Caption2 ShwPosVal = {"Show positive values", "Show &positive values"};
inline constexpr Caption2 ShwDefSet = {"Show definition set", "Show &definition set"};

// The about page, drawn on the graph.
inline constexpr const char* AboutLine1 =
    "ORVEX was created with C++ and Qt by the ORVEX team; the program is free.";
inline constexpr const char* AboutLine2 = "Last code: 2026-12-15";
inline constexpr const char* AboutLine3 = "For updates check";
inline constexpr const char* AboutAddress = "https://orvex.example.org/";

} // namespace texts
