#pragma once

// Keeps what a dialog run did for its run.json: stands between the dialog and the operator to
// note every box with its answer, and at the end puts together the instrument, the receivers'
// outcomes and files, the backups and the exit status.

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/OperatorUi.h"
#include "storage/RunRecord.h"

namespace app {

class CTarvexDlg;
struct DialogServices;

class RunRecorder : public platform::OperatorUi {
  public:
    explicit RunRecorder(platform::OperatorUi& operatorUi);

    platform::Answer messageBox(const platform::MessageBox& box) override;
    platform::BadDataChoice badDataChoice(const std::string& receiver) override;
    platform::BadDataChoice badDataChoice(const platform::BadDataReport& report) override;

    // The record of the dialog as it ended with `status`.
    storage::RunRecord finish(const CTarvexDlg& dlg, const DialogServices& services,
                              int status) const;
    // Writes the record into the dialog's history folder and the working folder; raises an
    // error text naming the file that could not be written. Without its copy in the history
    // the record gives the status of a file not written.
    static void write(storage::RunRecord record, const std::filesystem::path& workingFolder);

  private:
    platform::BadDataChoice recordBadData(const std::string& receiver,
                                          platform::BadDataChoice choice);

    platform::OperatorUi& m_ui;
    std::chrono::system_clock::time_point m_started;
    mutable std::mutex m_mutex;
    std::vector<storage::RunBox> m_boxes;
    std::vector<storage::RunBox> m_warnings;
    // Per receiver, the bad-data answers in order.
    std::map<std::string, std::vector<platform::BadDataChoice>> m_badData;
};

// "2026-12-07T14:03:11+0200"
std::string isoLocalTime(std::chrono::system_clock::time_point time);

}  // namespace app
