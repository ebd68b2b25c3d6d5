#pragma once
// The whole editor of one run: its editing state and its five windows, created hidden in
// order (TForm1 ... TForm5), the first being the main window. The program and every test
// build their editor here.

#include "EditorSession.h"

#include <memory>

namespace kvo::ui {

class Prompts;
class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;

class Editor {
public:
    // `splashWaitMs`: how long the start-up splash stays (the program's kSplashWaitMs, 0 in tests).
    Editor(Prompts& prompts, int splashWaitMs);
    ~Editor();
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    EditorSession& session() { return session_; }
    TForm1& form1() { return *form1_; }
    TForm2& form2() { return *form2_; }
    TForm3& form3() { return *form3_; }
    TForm4& form4() { return *form4_; }
    TForm5& form5() { return *form5_; }

private:
    EditorSession session_;
    std::unique_ptr<TForm1> form1_;
    std::unique_ptr<TForm2> form2_;
    std::unique_ptr<TForm3> form3_;
    std::unique_ptr<TForm4> form4_;
    std::unique_ptr<TForm5> form5_;
};

} // namespace kvo::ui
