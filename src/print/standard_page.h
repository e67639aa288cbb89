#pragma once
// The standard page: the one-sheet summary of a sizing. Machine settings,
// parameter list, mechanism picture, motor and amplifier with the judged
// result rows, three cautions and the speed and torque graph of the pattern,
// all filled from the current record, the result texts and the graph module.
#include <array>
#include <cstdint>

#include "print/page_graph.h"
#include "print/page_model.h"
#include "print/print_pages.h"

namespace printing {

class frmprifrm1 final : public PrintPage {
 public:
  frmprifrm1(platform::PageCanvas& measure, platform::WindowRef owner);
  void Load() override;
  const Page& Sheet() const override { return page_; }

  // The controls of the layout under their names; arrays by their indexes
  // (lblMain uses 0-4, 10-14, 20-24 and 30-34).
  Label* LblHead = nullptr;
  Label* lblPageNo = nullptr;
  Label* lbltitle = nullptr;
  std::array<Label*, 19> lblpri{};
  std::array<Label*, 16> lblName{};
  std::array<Label*, 16> lblKigou{};
  std::array<Label*, 16> lblData{};
  std::array<Label*, 16> lblUnit{};
  PagePicture* PicForm = nullptr;
  std::array<Label*, 6> lblResult{};
  PageBox* Shape2 = nullptr;
  std::array<Label*, 35> lblMain{};
  std::array<Label*, 3> lblCare{};
  GraphArea* PicGra = nullptr;
  PageBox* Shape1 = nullptr;
  std::array<Label*, 15> lblHSCAL{};
  std::array<Label*, 6> lblWScal{};
  std::array<Label*, 10> lblGRA{};
  PageLine* Line2 = nullptr;
  PageLine* Line3 = nullptr;
  // The number of graph points of a speed pattern.
  int16_t mPointCount = 0;

 private:
  void Build();
  void Fill();
  // Steps of the graph; False when the page ends without a graph.
  bool FillPattern();
  void ShowGraphFrame(bool visible);

  Page page_;
  platform::WindowRef owner_;
};

}  // namespace printing
