/*
 * Walks an operator through cabling a network analyzer and checks that cabling with SCPI commands
 * and readings. connectionInstructions builds the cabling text and the expected pad loss.
 * showInstructions shows that text, but in port mode it skips the box when port, destination and
 * pad match what the context's remembered connection holds. checkConnection checks that a receiver
 * follows a change in source power, measures the narrowband-path loss against the wideband
 * reading, reads the narrowband attenuator, and stores both results. checkPowerRatio sweeps the
 * ratio trace and compares it with the expected pad. When the operator chooses to abort, the
 * message text is thrown as a std::string.
 */
#include "engine/ConnectionCheck.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

#include "analyzer/NetworkAnalyzerClass.h"
#include "engine/CompressionData.h"
#include "platform/NumberText.h"

namespace engine {

namespace {

using platform::Answer;
using platform::Buttons;

constexpr const char* kMeasureFormat = "LOGMAG";

// The setting in an attenuator reply, dB between double quotes ("30"). Anything else (a
// garbled or empty reply) gives none, so that it is never stored as a setting.
std::optional<std::string> attenuatorSetting(const std::string& reply) {
    // Only one or two digits between the quotes can pass: a four-byte reply of quote, two digits,
    // quote passes, while a three-digit value makes the reply five bytes long and it is refused.
    if (reply.size() < 3 || reply.size() > 4 || reply.front() != '"' || reply.back() != '"') {
        return std::nullopt;
    }
    const std::string digits = reply.substr(1, reply.size() - 2);
    if (!std::all_of(digits.begin(), digits.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; })) {
        return std::nullopt;
    }
    return digits;
}

// Each reading comes from a fresh single sweep, so it reflects the current source power.
float sweepAndRead(SweepContext& context) {
    context.proxy.sweep(false);
    return context.proxy.readcurrentvalue(kMeasureFormat);
}

std::string directText(const InstructionInputs& in) {
    const std::string& port = in.fields.port;
    std::string text;
    // The R-channel pad steps appear only when an R attenuation is set, and not for port 1 when
    // externalR1 is set. For example, port "2" with 10 dB names the jumper "RCVR R2 IN".
    if (in.rChannelAtten != 0 && !(port == "1" && in.externalR1 != 0)) {
        const std::string jumper = "\"RCVR R" + port + " IN\"";
        text += "Remove front panel jumper from port " + jumper + ".\r\n";
        text += "Connect " + std::to_string(in.rChannelAtten) + " dB pad between " + jumper +
                " and \"SRC OUT\" connector.\r\n";
    }
    text += "Connect cable to Port " + port + ".\r\n\r\n";
    if (in.testAtten != 0) {
        text += "Connect " + std::to_string(in.testAtten) + "dB pad to cable.\r\n";
    }
    const std::string input = "\"RCVR " + in.label + " IN\"";
    text += "Remove front panel jumper from port " + input + ".\r\n";
    // With a test pad, the pad itself goes into the receiver input; without one, the cable's far
    // end does.
    text += (in.testAtten != 0 ? "Connect pad to " : "Connect other end of cable to ") + input +
            ".\r\n";
    return text;
}

}  // namespace

// The expected pad in dB is 0 in direct mode and for a port-mode connection without reference.
// Segment 0 expects 30 dB when lfe is set and 20 dB otherwise. Any other segment expects 21 dB,
// the loss attributed to the delay line.
Instructions connectionInstructions(const InstructionInputs& in) {
    if (!in.portMode) {
        return {directText(in), 0};
    }
    const std::string& port = in.fields.port;
    const std::string& destination = in.fields.destination;
    if (!in.reference) {
        return {"Connect cable from PORT " + port + " to " + destination + " (with no pad).", 0};
    }
    if (in.segment == 0) {
        const int pad = in.lfe ? 30 : 20;
        return {"Connect cable to PORT " + port + ".\r\nConnect ** " + std::to_string(pad) +
                    " ** pad to cable.\r\nConnect pad to " + destination,
                pad};
    }
    return {"Connect cable to PORT " + port +
                ".\r\nConnect one port of Lossy Delay Line 40317-11012 to cable.\r\nConnect "
                "other port of Delay Line directly to " +
                destination,
            21};
}

void showInstructions(SweepContext& context, const InstructionInputs& inputs,
                      const Instructions& instructions) {
    RememberedConnection& last = context.connection;
    if (inputs.portMode) {
        const std::string portText = "PORT " + inputs.fields.port;
        // This check is reached only in port mode, so direct-mode instructions are shown every
        // time.
        if (instructions.expectedPad == last.pad && portText == last.portText &&
            inputs.fields.destination == last.destination) {
            return;
        }
        last.portText = portText;
        last.destination = inputs.fields.destination;
    }
    context.ui.messageBox(
        {instructions.text, "Connections", Buttons::Ok,
         platform::BoxIconInformation | platform::BoxSystemModal | platform::BoxTopmost});
}

void checkConnection(SweepContext& context, const std::string& label, const std::string& port,
                     bool settle) {
    CNetworkAnalyzer& proxy = context.proxy;
    // On mmwave analyzers nothing is measured: a fixed -2 dB loss and a 30 dB attenuator setting
    // are stored.
    if (proxy.ismmwave()) {
        context.store.setNarrowbandLoss(-2.0f);
        context.store.setNarrowbandAtten("30");
        return;
    }
    // The starting power is kept so it can be restored after each +5 dB probe.
    const double p0 = proxy.readsourcepower(true);
    proxy.sendscpi("DIAG:RXCAL:STATE OFF");
    context.clock.wait(std::chrono::milliseconds(100));
    proxy.sendscpi("CALC:PAR:DEL:ALL");
    // The trace measures the receiver named by label against the source port, at CW 1 GHz with a 1
    // kHz IF bandwidth.
    proxy.sendscpi("CALC:PAR:DEF:EXT \"measmag\",\"" + label + "," + port + "\"");
    proxy.sendscpi("DISP:WIND:TRACE1:FEED \"measmag\"");
    proxy.setsweeptype("cw");
    proxy.primemeasurement();
    proxy.setcwfrequency(1000000000.0);
    proxy.setifbandwidth(1000);

    float wideband = 0;
    while (true) {
        context.checkabort();
        wideband = sweepAndRead(context);
        // Settling takes up to 100 more sweeps and stops once two consecutive readings differ by
        // at most 0.0001 dB.
        if (settle) {
            for (int i = 0; i < 100; ++i) {
                const float next = sweepAndRead(context);
                const bool settled = std::fabs(next - wideband) <= 0.0001;
                wideband = next;
                if (settled) {
                    break;
                }
            }
        }
        proxy.setsourcepower(p0 + 5.0, true);
        const float raised = sweepAndRead(context);
        // A connected receiver follows the 5 dB source step. For example, wideband -10 and raised
        // -5.2 give a rise of 4.8 dB, which is at least 2, so the check passes.
        if (raised - wideband >= 2.0) {
            break;
        }
        const Answer retry = context.ui.messageBox(
            {"Receiver " + label + " In does not seem to be connected to source Port " + port +
                 "\nPlease check connection\nRetry? (no will continue)",
             "Check Connection", Buttons::YesNo, platform::BoxTopmost, label + " connection"});
        if (retry != Answer::Yes) {
            break;
        }
        // Power is restored before the retry so the next wideband reading is taken at the original
        // level.
        proxy.setsourcepower(p0, true);
    }
    // This also restores the power after a pass or after the operator declines to retry.
    proxy.setsourcepower(p0, true);

    float narrowband = 0;
    // The loop switches to the narrowband IF path up to four times until the reading lies within 5
    // dB of wideband. If all four attempts fail, the last reading is used.
    for (int attempt = 0; attempt < 4; ++attempt) {
        proxy.sendscpi("SENS:PATH:CONF:ELEM \"IFSIGPATHALL\",\"NBF\"");
        context.clock.wait(std::chrono::milliseconds(100));
        proxy.sweep(false);
        context.clock.wait(std::chrono::milliseconds(100));
        narrowband = proxy.readcurrentvalue(kMeasureFormat);
        if (std::fabs(narrowband - wideband) <= 5.0) {
            break;
        }
    }
    const float loss = narrowband - wideband;
    // Any loss beyond ±10 dB asks the operator whether to go on; Cancel throws the shown text.
    if (std::fabs(loss) > 10.0) {
        const std::string text =
            "Receiver " + label + " appears to have an issue with narrow band path " +
            "\nThe expected difference (wideband - narrowband) is about -3 "
            "+/- 2 dB\nThe loss measured is " +
            platform::generalText(loss) + "\nPress OK to continue or Cancel to Abort";
        if (context.ui.messageBox({text, "Narrow band IF filter path issue", Buttons::OkCancel,
                                   platform::BoxSystemModal | platform::BoxTopmost}) !=
            Answer::Ok) {
            throw text;
        }
    }

    std::optional<std::string> setting;
    // The attenuator is queried up to four times, 100 ms apart, until a reply parses as a setting.
    for (int attempt = 0; attempt < 4 && !setting; ++attempt) {
        context.clock.wait(std::chrono::milliseconds(100));
        setting = attenuatorSetting(proxy.sendscpi("SENS:PATH:CONF:ELEM? \"NBFATN" + label + "\""));
    }
    if (!setting) {
        const std::string text =
            "Could not determine narrow band attenuator setting for receiver " + label +
            "\n\nContinue using default 30 dB setting? (Cancel will "
            "abort)";
        if (context.ui.messageBox({text, "Narrow band attenuator issue", Buttons::OkCancel,
                                   platform::BoxSystemModal | platform::BoxTopmost}) !=
            Answer::Ok) {
            throw text;
        }
        // Choosing OK continues with the same 30 dB default that mmwave analyzers use.
        setting = "30";
    }
    context.store.setNarrowbandLoss(loss);
    context.store.setNarrowbandAtten(*setting);
}

void checkPowerRatio(SweepContext& context, const std::string& model, long points,
                     const Instructions& instructions, const std::string& label) {
    CNetworkAnalyzer& proxy = context.proxy;
    proxy.sendscpi("CALC:PAR:SEL \"measratio\"");
    proxy.sendscpi("DISP:WIND:TRACE2:SEL");
    proxy.refreshmeasurements();
    // On T395 models the analyzer computes the trace mean itself; other models read the trace and
    // use its middle point.
    const bool t395 = model.find("T395") != std::string::npos;
    std::vector<float> buffer(static_cast<std::size_t>(points));
    while (true) {
        context.checkabort();
        proxy.sweep(false);
        double ratio;
        if (t395) {
            proxy.sendscpi("format:data ASC");
            proxy.sendscpi("calculate:function:type MEAN");
            ratio = std::atof(proxy.sendscpi("calculate:function:data?").c_str());
        } else {
            const long read = proxy.readdata("measratio", "LOGMAG", buffer);
            if (read <= 0) {
                throw std::string("The power-ratio check read no points of \"measratio\"");
            }
            // The middle of the points actually read is used, capped at the buffer size; for
            // example, 201 points read gives index 100.
            ratio = buffer[static_cast<std::size_t>(std::min(read, points)) / 2];
        }
        // A ratio within 5 dB of the expected pad passes; for example, expected 20 with a reading
        // of 23.5 passes. Answering No in the dialog below also returns, without an error.
        if (std::fabs(ratio - instructions.expectedPad) <= 5.0) {
            return;
        }
        const std::string text =
            "Expected power ratio: " + std::to_string(instructions.expectedPad) + " +/- 5 dB\n" +
            "Power ratio read: " + platform::generalText(ratio) + "\n" +
            "Check connections, connection instructions were: \n\n" + instructions.text +
            "\n\nRetry? (no will continue)";
        if (context.ui.messageBox({text, "Unexpected power ratio reading", Buttons::YesNo,
                                   platform::BoxTopmost, label + " power ratio"}) != Answer::Yes) {
            return;
        }
    }
}

}  // namespace engine
