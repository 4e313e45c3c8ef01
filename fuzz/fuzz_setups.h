#pragma once

// The configurations that the conversion fuzz targets convert every input under: every entity
// kind, option and data field selected, with plain values, or with extreme ones (15 decimals, a
// forced Z, CR LF between fields, counters that start at the 32-bit limit, a block filter).

#include <string>

#include "engine/export_config.h"

namespace quorvex {

struct Setup {
  TExportConfig config;
  RunTables tables;
  std::string block_filter;
};

inline Setup MakeSetup(bool extreme) {
  Setup setup;
  TExportConfig& config = setup.config;
  config.EntityChecks.fill(1);
  config.FieldChecks.fill(1);
  setup.tables.EntityEnabled.fill(1);
  setup.tables.FieldOrder = {field_node::kLineNumber,
                             field_node::kX,
                             field_node::kY,
                             field_node::kZ,
                             field_node::kEntityType,
                             field_node::kLayer,
                             field_node::kHandle,
                             field_node::kBlockName,
                             field_node::kTextString,
                             field_node::kLabel,
                             field_node::kSequentialNumber,
                             field_node::kGroupNumber};
  config.IncludeHeader = 1;
  config.FieldValues[field_node::kX + 1].Assign("E=");
  config.FieldValues[field_node::kLabelText].Assign("label");
  if (!extreme) {
    config.SeparatorText.Assign(",");
    config.FieldValues[field_node::kXDecimals].Assign("3");
    config.FieldValues[field_node::kYDecimals].Assign("0");
    config.FieldValues[field_node::kZDecimals].Assign("14");
    return setup;
  }
  config.SeparatorIndex = 4;
  config.SeparatorText.Assign("\r\n");
  config.FieldValues[field_node::kXDecimals].Assign("15");
  config.FieldValues[field_node::kYDecimals].Assign("20");
  config.FieldValues[field_node::kZDecimals].Assign("1");
  config.FieldValues[field_node::kZForceTo].Assign("-0.0005");
  for (int node :
       {field_node::kLineNumberStart, field_node::kSequentialStart, field_node::kGroupStart}) {
    config.FieldValues[node].Assign("2147483647");
  }
  setup.block_filter = "A*, ?B ,*$";
  config.BlockNames.Assign(setup.block_filter);
  return setup;
}

}  // namespace quorvex
