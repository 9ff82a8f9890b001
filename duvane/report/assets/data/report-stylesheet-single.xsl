<?xml version="1.0" encoding="UTF-8"?>
<!-- Single-case report page, made from data/report-data.xml by xsltproc. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="UTF-8" indent="yes" doctype-system="about:legacy-compat"/>

  <xsl:variable name="case" select="/nyra/case"/>
  <xsl:variable name="units" select="$case/report/units"/>

  <!-- A value in the report unit u: (SI value - offset) / factor; N/A stays N/A. -->
  <xsl:template name="shown">
    <xsl:param name="value"/>
    <xsl:param name="unit"/>
    <xsl:param name="difference" select="false()"/>
    <xsl:choose>
      <xsl:when test="string(number($value)) = 'NaN'">N/A</xsl:when>
      <xsl:when test="not($unit)"><xsl:value-of select="format-number(number($value), '0.######')"/></xsl:when>
      <xsl:when test="$difference">
        <xsl:value-of select="format-number(number($value) div number($unit/@factor), '0.######')"/>
      </xsl:when>
      <xsl:otherwise>
        <xsl:value-of select="format-number((number($value) - number($unit/@offset)) div number($unit/@factor), '0.######')"/>
      </xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <xsl:template name="number-cell">
    <xsl:param name="value"/>
    <xsl:param name="unit"/>
    <xsl:param name="difference" select="false()"/>
    <td class="number">
      <xsl:call-template name="shown">
        <xsl:with-param name="value" select="$value"/>
        <xsl:with-param name="unit" select="$unit"/>
        <xsl:with-param name="difference" select="$difference"/>
      </xsl:call-template>
    </td>
  </xsl:template>

  <xsl:template match="/">
    <html lang="en">
      <head>
        <meta charset="utf-8"/>
        <meta name="viewport" content="width=device-width, initial-scale=1"/>
        <title>Report <xsl:value-of select="$case/caseName"/></title>
        <link rel="icon" type="image/png" href="images/tarnwell-icon-2.png"/>
        <link rel="stylesheet" href="assets/css/main.css"/>
        <link rel="stylesheet" href="assets/css/lightbox.css"/>
      </head>
      <body>
        <header id="header">
          <a class="logo" href="#banner"><img src="images/tarnwell-logo.png" alt="Tarnwell"/></a>
          <nav>
            <a class="scrolly" href="#case">Case</a>
            <a class="scrolly" href="#simulation">Simulation</a>
            <a class="scrolly" href="#mesh">Mesh</a>
            <a class="scrolly" href="#yplus">y+</a>
            <a class="scrolly" href="#efficiency">Performance</a>
            <xsl:if test="$case/forces"><a class="scrolly" href="#forces">Forces</a></xsl:if>
            <xsl:if test="$case/interface"><a class="scrolly" href="#interfaces">Interfaces</a></xsl:if>
          </nav>
        </header>
        <section id="banner">
          <h1><xsl:value-of select="$case/caseName"/></h1>
          <p>
            <xsl:value-of select="$case/machineType"/>, <xsl:value-of select="$case/physicalModel"/>,
            <xsl:value-of select="$case/report/stage"/> report (<xsl:value-of select="$case/report/content"/>)
          </p>
        </section>
        <xsl:call-template name="case-section"/>
        <xsl:call-template name="simulation-section"/>
        <xsl:call-template name="mesh-section"/>
        <xsl:call-template name="yplus-section"/>
        <xsl:call-template name="efficiency-section"/>
        <xsl:if test="$case/forces"><xsl:call-template name="forces-section"/></xsl:if>
        <xsl:if test="$case/interface"><xsl:call-template name="interfaces-section"/></xsl:if>
        <footer id="footer">
          <img src="images/tarnwell-icon-2.png" alt=""/>
          Duvane report of <xsl:value-of select="$case/report/timestamp"/>, release
          <xsl:value-of select="$case/release"/>
        </footer>
        <script src="assets/js/jquery.min.js"></script>
        <script src="assets/js/jquery.scrolly.min.js"></script>
        <script src="assets/js/skel.min.js"></script>
        <script src="assets/js/util.js"></script>
        <script src="assets/js/main.js"></script>
        <script src="assets/js/nyra.js"></script>
      </body>
    </html>
  </xsl:template>

  <xsl:template name="case-section">
    <section id="case" class="wrapper style1">
      <div class="inner">
        <h2 class="major">Case</h2>
        <div class="row">
          <div class="6u 12u$(medium)">
            <table class="facts">
              <tbody>
                <tr><th>Case</th><td><xsl:value-of select="$case/caseName"/></td></tr>
                <tr><th>Machine type</th><td><xsl:value-of select="$case/machineType"/></td></tr>
                <tr><th>Fluid</th><td><xsl:value-of select="$case/fluidName"/></td></tr>
                <tr><th>Physical model</th><td><xsl:value-of select="$case/physicalModel"/></td></tr>
                <tr><th>Turbulence model</th><td><xsl:value-of select="$case/turbulenceModel"/></td></tr>
                <tr><th>Numerical order</th><td><xsl:value-of select="$case/numericalOrder"/></td></tr>
                <tr><th>Processes</th><td><xsl:value-of select="$case/processors"/></td></tr>
              </tbody>
            </table>
          </div>
          <div class="6u 12u$(medium)">
            <a class="image fit lightbox-link" href="images/screenshot.png"><img src="images/screenshot.png" alt="Geometry"/></a>
          </div>
        </div>
      </div>
    </section>
  </xsl:template>

  <xsl:template name="simulation-section">
    <section id="simulation" class="wrapper style2">
      <div class="inner">
        <h2 class="major">Simulation</h2>
        <div class="row">
          <div class="6u 12u$(medium)">
            <div class="table-wrapper">
              <table>
                <thead><tr><th>Speedline</th><th>Rotation speed</th><th>Points</th><th>Wall-clock time</th></tr></thead>
                <tbody>
                  <xsl:for-each select="$case/speedline">
                    <tr>
                      <td><xsl:value-of select="position()"/></td>
                      <td><xsl:value-of select="rotationSpeed"/>&#160;<xsl:value-of select="rotationSpeed/@unit"/></td>
                      <td><xsl:value-of select="numberOfPoints"/></td>
                      <td><xsl:value-of select="wallClockTime"/></td>
                    </tr>
                  </xsl:for-each>
                </tbody>
              </table>
            </div>
          </div>
          <div class="6u 12u$(medium)">
            <a class="image fit lightbox-link" href="images/componentGraph.png"><img src="images/componentGraph.png" alt="Components"/></a>
          </div>
        </div>
      </div>
    </section>
  </xsl:template>

  <xsl:template name="mesh-section">
    <section id="mesh" class="wrapper style1">
      <div class="inner">
        <h2 class="major">Mesh</h2>
        <xsl:for-each select="$case/component">
          <div class="box">
            <h3><xsl:value-of select="componentName"/> (<xsl:value-of select="numberOfCells"/> cells)</h3>
            <div class="table-wrapper">
              <table>
                <thead><tr><th>Statistic</th><th>Minimum</th><th>Maximum</th><th>Average</th></tr></thead>
                <tbody>
                  <xsl:for-each select="meshStats/*">
                    <tr>
                      <td>
                        <xsl:value-of select="local-name()"/>
                        <xsl:if test="local-name() = 'edgeLength'"> [mm]</xsl:if>
                        <xsl:if test="local-name() = 'faceArea'"> [mm<sup>2</sup>]</xsl:if>
                        <xsl:if test="local-name() = 'cellVolume'"> [mm<sup>3</sup>]</xsl:if>
                      </td>
                      <td class="number"><xsl:value-of select="minVal"/></td>
                      <td class="number"><xsl:value-of select="maxVal"/></td>
                      <td class="number"><xsl:value-of select="avgVal"/></td>
                    </tr>
                  </xsl:for-each>
                </tbody>
              </table>
            </div>
            <xsl:if test="meshWarnings/warning">
              <ul class="warnings">
                <xsl:for-each select="meshWarnings/warning"><li><xsl:value-of select="."/></li></xsl:for-each>
              </ul>
            </xsl:if>
          </div>
        </xsl:for-each>
      </div>
    </section>
  </xsl:template>

  <xsl:template name="yplus-section">
    <section id="yplus" class="wrapper style2">
      <div class="inner">
        <h2 class="major">y+</h2>
        <xsl:for-each select="$case/yPlus/speedline">
          <xsl:variable name="s" select="position()"/>
          <xsl:for-each select="point">
            <h4>Speedline #<xsl:value-of select="$s"/>, point #<xsl:value-of select="position()"/></h4>
            <div class="table-wrapper">
              <table>
                <thead><tr><th>Patch</th><th>Minimum</th><th>Maximum</th><th>Average</th></tr></thead>
                <tbody>
                  <xsl:for-each select="patch">
                    <tr>
                      <td><xsl:value-of select="patchName"/></td>
                      <td class="number"><xsl:value-of select="minYp"/></td>
                      <td class="number"><xsl:value-of select="maxYp"/></td>
                      <td class="number"><xsl:value-of select="avgYp"/></td>
                    </tr>
                  </xsl:for-each>
                  <xsl:if test="not(patch)"><tr><td colspan="4">N/A</td></tr></xsl:if>
                </tbody>
              </table>
            </div>
          </xsl:for-each>
        </xsl:for-each>
      </div>
    </section>
  </xsl:template>

  <xsl:template name="efficiency-section">
    <section id="efficiency" class="wrapper style1">
      <div class="inner">
        <h2 class="major">Performance</h2>
        <xsl:if test="$case/efficiency/inlets">
          <p>Inlets <xsl:value-of select="$case/efficiency/inlets"/>; outlets <xsl:value-of select="$case/efficiency/outlets"/>.</p>
        </xsl:if>
        <xsl:for-each select="$case/efficiency/speedline">
          <h3>Speedline #<xsl:value-of select="position()"/></h3>
          <div class="table-wrapper">
            <table>
              <thead>
                <tr>
                  <th>Point</th>
                  <th>Flow rate [<xsl:copy-of select="$units/volumetricFlowRate/node()"/>]</th>
                  <th>Mass flow [<xsl:copy-of select="$units/massFlowRate/node()"/>]</th>
                  <th>Efficiency</th>
                  <th>&#916;p<sub>tot</sub> [<xsl:copy-of select="$units/pressure/node()"/>]</th>
                  <th>Torque [N m]</th>
                  <th>Power [W]</th>
                </tr>
              </thead>
              <tbody>
                <xsl:for-each select="point">
                  <tr>
                    <td><xsl:value-of select="position()"/></td>
                    <xsl:call-template name="number-cell">
                      <xsl:with-param name="value" select="volFlowInAvg"/>
                      <xsl:with-param name="unit" select="$units/volumetricFlowRate"/>
                    </xsl:call-template>
                    <xsl:call-template name="number-cell">
                      <xsl:with-param name="value" select="massFlowInAvg"/>
                      <xsl:with-param name="unit" select="$units/massFlowRate"/>
                    </xsl:call-template>
                    <xsl:call-template name="number-cell"><xsl:with-param name="value" select="efficiencyAvg"/></xsl:call-template>
                    <xsl:call-template name="number-cell">
                      <xsl:with-param name="value" select="deltaPTotAvg"/>
                      <xsl:with-param name="unit" select="$units/pressure"/>
                      <xsl:with-param name="difference" select="true()"/>
                    </xsl:call-template>
                    <xsl:call-template name="number-cell"><xsl:with-param name="value" select="torqueAvg"/></xsl:call-template>
                    <xsl:call-template name="number-cell"><xsl:with-param name="value" select="powerAvg"/></xsl:call-template>
                  </tr>
                </xsl:for-each>
              </tbody>
            </table>
          </div>
        </xsl:for-each>
      </div>
    </section>
  </xsl:template>

  <xsl:template name="forces-section">
    <section id="forces" class="wrapper style2">
      <div class="inner">
        <h2 class="major">Forces</h2>
        <xsl:for-each select="$case/forces">
          <h3>Forces on <xsl:value-of select="patches"/></h3>
          <xsl:for-each select="speedline">
            <h4>Speedline #<xsl:value-of select="position()"/></h4>
            <div class="table-wrapper">
              <table>
                <thead><tr><th>Point</th><th>F<sub>x</sub> [N]</th><th>F<sub>y</sub> [N]</th><th>F<sub>z</sub> [N]</th>
                  <th>M<sub>axis</sub> [N m]</th><th>C<sub>L</sub></th><th>C<sub>D</sub></th></tr></thead>
                <tbody>
                  <xsl:for-each select="point">
                    <tr>
                      <td><xsl:value-of select="position()"/></td>
                      <xsl:call-template name="number-cell"><xsl:with-param name="value" select="forceXAvg"/></xsl:call-template>
                      <xsl:call-template name="number-cell"><xsl:with-param name="value" select="forceYAvg"/></xsl:call-template>
                      <xsl:call-template name="number-cell"><xsl:with-param name="value" select="forceZAvg"/></xsl:call-template>
                      <xsl:call-template name="number-cell"><xsl:with-param name="value" select="torqueAxisAvg"/></xsl:call-template>
                      <xsl:call-template name="number-cell"><xsl:with-param name="value" select="liftCoeffAvg"/></xsl:call-template>
                      <xsl:call-template name="number-cell"><xsl:with-param name="value" select="dragCoeffAvg"/></xsl:call-template>
                    </tr>
                  </xsl:for-each>
                </tbody>
              </table>
            </div>
          </xsl:for-each>
        </xsl:for-each>
      </div>
    </section>
  </xsl:template>

  <xsl:template name="interfaces-section">
    <section id="interfaces" class="wrapper style1">
      <div class="inner">
        <h2 class="major">Interfaces</h2>
        <div class="table-wrapper">
          <table>
            <thead>
              <tr><th>Interface</th><th>Speedline</th><th>Point</th>
                <th>p<sub>tot</sub> [<xsl:copy-of select="$units/pressure/node()"/>]</th>
                <th>p [<xsl:copy-of select="$units/pressure/node()"/>]</th>
                <th>|U| [<xsl:copy-of select="$units/velocity/node()"/>]</th></tr>
            </thead>
            <tbody>
              <xsl:for-each select="$case/interface">
                <xsl:variable name="name" select="interfaceName"/>
                <xsl:for-each select="speedline">
                  <xsl:variable name="s" select="position()"/>
                  <xsl:for-each select="point">
                    <tr>
                      <td><xsl:value-of select="$name"/></td>
                      <td><xsl:value-of select="$s"/></td>
                      <td><xsl:value-of select="position()"/></td>
                      <xsl:call-template name="number-cell">
                        <xsl:with-param name="value" select="pTotAvg"/>
                        <xsl:with-param name="unit" select="$units/pressure"/>
                      </xsl:call-template>
                      <xsl:call-template name="number-cell">
                        <xsl:with-param name="value" select="pAvg"/>
                        <xsl:with-param name="unit" select="$units/pressure"/>
                      </xsl:call-template>
                      <xsl:call-template name="number-cell">
                        <xsl:with-param name="value" select="magUAvg"/>
                        <xsl:with-param name="unit" select="$units/velocity"/>
                      </xsl:call-template>
                    </tr>
                  </xsl:for-each>
                </xsl:for-each>
              </xsl:for-each>
            </tbody>
          </table>
        </div>
      </div>
    </section>
  </xsl:template>
</xsl:stylesheet>
