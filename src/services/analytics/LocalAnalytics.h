#pragma once

/// The four analytics services without an account or a network: each keeps a journal in the profile folder.
namespace LocalAnalytics {

enum class Fault { None, MissingDependency, NoConversionData };

/// Holds for this run.
void SetFault(Fault fault);

}  // namespace LocalAnalytics
