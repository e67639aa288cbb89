#pragma once
// The inquiry sheet on paper, two pages at the head of a print job: the cover
// with the addresses, title, comments and document number of the current
// record's sheet, the date, the machine settings, the parameter list, the
// mechanism picture and the judged results; then the speed and torque graph
// of the pattern with the document number again.
#include <array>
#include <cstdint>

#include "print/page_graph.h"
#include "print/page_model.h"
#include "print/print_pages.h"

namespace printing {

class frmprifrm2 final : public PrintPage {
 public:
  frmprifrm2(platform::PageCanvas& measure, platform::WindowRef owner);
  void Load() override;
  const Page& Sheet() const override { return page_; }

  // The controls of the layout under their names.
  Label* LblHead = nullptr;
  Label* lblPageNo = nullptr;
  Label* lblTitle = nullptr;
  Label* lblDate = nullptr;
  std::array<Label*, 14> lblFax{};  // 0, 1 and 4 to 13 (4 lies under the caution box)
  Label* lblFaxNo1 = nullptr;
  Label* lblCompany1 = nullptr;
  Label* lblDepamnt1 = nullptr;
  Label* lblName1 = nullptr;
  Label* lblTelNo2 = nullptr;
  Label* lblFaxNo2 = nullptr;
  Label* lblCompany2 = nullptr;
  Label* lblDepamnt2 = nullptr;
  Label* lblName2 = nullptr;
  Label* lblFaxName = nullptr;
  std::array<Label*, 4> lblComent{};
  std::array<Label*, 19> lblpri{};
  PagePicture* PicForm = nullptr;
  std::array<Label*, 16> lblName{};
  std::array<Label*, 16> lblKigou{};
  std::array<Label*, 16> lblData{};
  std::array<Label*, 16> lblUnit{};
  std::array<Label*, 6> lblResult{};
  PageBox* Shape2 = nullptr;
  std::array<Label*, 35> lblMain{};
  std::array<Label*, 3> lblCare{};
  Label* lblCtrlno = nullptr;
  Label* lblContNo = nullptr;

 private:
  void Build();
  void Fill();

  Page page_;
  platform::WindowRef owner_;
};

class frmprifrm3 final : public PrintPage {
 public:
  frmprifrm3(platform::PageCanvas& measure, platform::WindowRef owner);
  void Load() override;
  const Page& Sheet() const override { return page_; }

  Label* lblPageNo = nullptr;
  Label* lbltitle = nullptr;
  GraphArea* PicGra = nullptr;
  PageBox* Shape1 = nullptr;
  std::array<Label*, 10> lblGRA{};
  std::array<Label*, 15> lblHSCAL{};
  std::array<Label*, 6> lblWScal{};
  PageLine* Line5 = nullptr;
  PageLine* Line6 = nullptr;
  Label* lblname = nullptr;
  Label* lblContNo = nullptr;

 private:
  void Build();
  void Fill();

  Page page_;
  platform::WindowRef owner_;
};

}  // namespace printing
