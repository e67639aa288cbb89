// The item stream: any content is taken apart into items and numbers without
// a fault, and any texts written as items read back as the same number of
// items, each the text as a text item stores it.
#include "fuzz_support.h"
#include "runtime/item_stream.h"
#include "runtime/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const auto text = fuzz::Text(data, size);
  {
    rt::ItemReader in{std::string(text)};
    std::string item;
    while (in.Next(item)) {
      double v = 0;
      int16_t i16 = 0;
      int32_t i32 = 0;
      uint16_t code = 0;
      if (rt::ParseFileNumber(item, v)) {
        rt::ToInt16(v, i16);
        rt::ToInt32(v, i32);
      }
      rt::ParseCode16(item, code);
    }
    fuzz::Require(in.AtEnd(), "items remain after the last one");
  }
  {
    // The typed readers, which stop at the first item that does not fit.
    rt::ItemReader in{std::string(text)};
    double d = 0;
    int16_t i16 = 0;
    int32_t i32 = 0;
    std::string s;
    while (!in.AtEnd() && in.ReadI16(i16) && in.ReadString(s) && in.ReadI32(i32) &&
           in.ReadDouble(d))
      in.SkipLine();
  }
  {
    // The texts between NUL bytes, three to a line.
    std::vector<std::string> texts;
    std::size_t from = 0;
    for (std::size_t i = 0; i <= text.size(); ++i)
      if (i == text.size() || text[i] == '\0') {
        texts.emplace_back(text.substr(from, i - from));
        from = i + 1;
      }
    rt::ItemWriter w;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      w.String(texts[i]);
      if (i % 3 == 2) w.EndLine();
    }
    fuzz::Require(w.Ok(), "texts alone spoiled the content");
    rt::ItemReader in(w.Text());
    std::string item;
    for (const std::string& t : texts) {
      fuzz::Require(in.Next(item), "an item written is missing");
      fuzz::Require(item == rt::StorableText(t), "an item written reads back as another");
    }
    fuzz::Require(!in.Next(item), "more items read than written");
  }
  return 0;
}
