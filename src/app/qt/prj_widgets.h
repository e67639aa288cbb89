#pragma once
// The project manager's widget helpers: captions and pictures of buttons,
// the fonts of a window, and the placement of a dialog over its owner. They
// read the manager's data folder, texts and font settings.
#include <cstdint>
#include <string>

class CPrjManager;
class QAbstractButton;
class QString;
class QWidget;

namespace app {

// A picture button showing UpImage (DisabledImage while disabled) from the
// data folder with text LangNo as tool tip, or a text button with the text
// when the picture cannot be loaded.
void SetButtonCaption(const CPrjManager& pm, QAbstractButton* Button, int32_t LangNo,
                      const std::string& UpImage, const std::string& DisabledImage);
// The same with the caption given.
void SetTextButtonCaption(const CPrjManager& pm, QAbstractButton* Button,
                          const std::string& BtnCaption, const std::string& UpImage,
                          const std::string& DisabledImage);
// A caption as read, without its mnemonic marks ("&&" stays one "&").
QString WithoutMnemonic(const QString& text);
// The manager's font (or its fixed-width font) on the window and its controls.
void SetFormFont(const CPrjManager& pm, QWidget* fontForm, bool FixWidth);
// Places moveForm over ownerForm by moveStatus, kept on the screen.
void ShowMoveWindow(QWidget* ownerForm, QWidget* moveForm, int16_t moveStatus);

}  // namespace app
