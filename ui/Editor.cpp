#include "Editor.h"

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"

namespace kvo::ui {

Editor::Editor(Prompts& prompts, int splashWaitMs)
    : session_(prompts),
      form1_(std::make_unique<TForm1>(session_, splashWaitMs)),
      form2_(std::make_unique<TForm2>(*form1_)),
      form3_(std::make_unique<TForm3>()),
      form4_(std::make_unique<TForm4>()),
      form5_(std::make_unique<TForm5>()) {}

Editor::~Editor() = default;

} // namespace kvo::ui
