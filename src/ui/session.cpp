/*
 * Puts the program-wide state of each module listed here back to its starting values: runtime text
 * and run memory, the main window and project manager links, catalogs and record data, calculation
 * results, the windows' logic and printing. Between the resets it installs the services that
 * modules reach through hooks, so those hooks are set again once the state behind them is reset.
 */
#include "ui/session.h"

#include "app/prj_manager.h"
#include "calc/linear/linear_steps.h"
#include "calc/load/travel_speed.h"
#include "calc/regen/mean_power.h"
#include "calc/runs/series_check.h"
#include "calc/state/calc_context.h"
#include "calc/state/pattern_state.h"
#include "calc/state/run_results.h"
#include "calc/winding/winding_steps.h"
#include "data/catalog_globals.h"
#include "data/catalog_links.h"
#include "data/code_tables.h"
#include "data/mech_record.h"
#include "data/mech_set.h"
#include "data/motor_options.h"
#include "data/qso_file.h"
#include "data/series_selection_current.h"
#include "data/setup_state.h"
#include "data/tool_tables.h"
#include "data/user_master.h"
#include "print/detail_report.h"
#include "print/page_graph.h"
#include "print/print_form.h"
#include "print/print_pages.h"
#include "print/printer_module.h"
#include "results/graph/graph.h"
#include "results/graph_state.h"
#include "results/result_presentation.h"
#include "runtime/number_text.h"
#include "runtime/read_once.h"
#include "services/globals.h"
#include "services/lang_texts.h"
#include "services/main_window_port.h"
#include "services/units_master.h"
#include "tools/inertia_calc.h"
#include "tools/tool_state.h"
#include "ui/main/main_state.h"
#include "ui/pattern/pattern_editor_state.h"
#include "ui/select/mot_option_form.h"

void ResetSession() {
  // runtime
  rt::ResetNumberText();
  rt::ForgetEarlierRuns();
  // app
  QTNMAIN::ResetMainGlobals();
  // With no project manager, code that checks for one, such as the series dialog's status-bar,
  // font and placement calls, does nothing.
  QTNMAIN::gPrjManager = nullptr;
  QTNMAIN::ResetLinearTerms();
  QTNMAIN::ResetUnitNames();
  FormCtrls::ResetOptionDialogPositions();
  app::InstallMainWindow(nullptr);
  app::ResetStatusLines();
  // data
  QTNMAIN::ResetCatalogGlobals();
  QTNMAIN::ResetCatalogLinks();
  QTNMAIN::ResetCodeTables();
  QTNMAIN::ResetMechData();
  QTNMAIN::ResetMechSet();
  QTNMAIN::ResetMotorOptions();
  QTNMAIN::ResetOptionTool();
  QTNMAIN::ResetOptionItems();
  QTNMAIN::ResetSetupState();
  // The chosen-motor preparation is installed again once the data state is reset.
  CUserMaster::InstallPrepareChosenMotor(MSIZCAL::PrepareChosenMotorForCheck);
  // calc
  MSIZCAL::ResetCalcContext();
  QTNMAIN::ResetPatternState();
  MSIZCAL::ResetRunResults();
  MSIZCAL::ResetSeriesCheck();
  MSIZCAL::ResetMeanPower();
  MSIZCAL::ResetLinearSteps();
  QTNMAIN::ResetWindingSteps();
  // Gear entries come from the catalog again once the calculation state is reset.
  MSIZCAL::InstallGearEntryServices(MSIZCAL::CatalogGearEntries());
  // the windows' logic
  QTNMAIN::ResetMainState();
  QTNMAIN::ResetPatternEditorState();
  uiselect::ResetMotOptionForm();
  QTNMAIN::ResetResultPresentation();
  QTNMAIN::ResetGraphState();
  GRAPH::ResetGraph();
  QTNMAIN::ResetToolState();
  QTNMAIN::ResetInertiaGroup();
  Print::ResetPrintState();
  printing::ResetPages();
  // The judgement warnings are installed for the report once the page state is reset.
  printing::InstallReportWarnings(printing::JudgementReportWarnings());
  // The printed pages draw no graph until the graph module is installed
  // (the program does it at start-up, tests that need the drawing do it).
  printing::InstallGraphServices({});
}
