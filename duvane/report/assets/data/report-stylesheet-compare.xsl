<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE xsl:stylesheet [
  <!ENTITY reg "&#174;">
  <!ENTITY nbsp "&#160;">
  <!ENTITY mdash "&#8212;">
]>
<!-- Comparative report page: made from data/merged-data.xml by xsltproc. The cases stand side by
     side; the first case decides speedlines and sections, each case converts with its own units.
     The single-case page's builders (beside this file in data/) make each case's tables; the
     templates here take precedence over theirs, so numbers read as this page writes them. -->
<xsl:stylesheet version="1.0"
    xmlns:xsl="http://www.w3.org/1999/XSL/Transform"
    xmlns:exsl="http://exslt.org/common"
    xmlns:math="http://exslt.org/math"
    xmlns:str="http://exslt.org/strings"
    extension-element-prefixes="exsl math str"
    exclude-result-prefixes="exsl math str">
  <xsl:import href="report-stylesheet-single.xsl"/>
  <xsl:output method="html" encoding="UTF-8" indent="yes" doctype-system="about:legacy-compat"/>
  <xsl:strip-space elements="*"/>

  <xsl:variable name="cases" select="/nyra/case"/>
  <xsl:variable name="first" select="/nyra/case[1]"/>
  <xsl:variable name="n" select="count($cases)"/>
  <xsl:variable name="speedlines" select="count($first/speedline)"/>
  <xsl:variable name="digits">
    <xsl:choose>
      <xsl:when test="$first/report/digits and number($first/report/digits) &gt; 0">
        <xsl:value-of select="floor(number($first/report/digits))"/>
      </xsl:when>
      <xsl:otherwise>6</xsl:otherwise>
    </xsl:choose>
  </xsl:variable>
  <!-- One flow quantity for the page and the charts: case 1's choice, when every case has its column. -->
  <xsl:variable name="withEfficiency" select="count($cases[csvcol/efficiency])"/>
  <xsl:variable name="flow">
    <xsl:choose>
      <xsl:when test="$first/reportQuantity = 'velocity' and count($cases/csvcol/efficiency[magUIn]) = $withEfficiency">velocity</xsl:when>
      <xsl:when test="string($first/withTemperature) = '0' and count($cases/csvcol/efficiency[volFlowIn]) = $withEfficiency">volume</xsl:when>
      <xsl:otherwise>mass</xsl:otherwise>
    </xsl:choose>
  </xsl:variable>

  <!-- ================================================================ numbers -->

  <!-- x with D significant digits: decimal for 10^-3 <= |x| < 10^6, else m x 10^e. -->
  <xsl:template name="dimless">
    <xsl:param name="x"/>
    <xsl:variable name="v" select="number($x)"/>
    <xsl:choose>
      <xsl:when test="string($x) = 'N/A'">N/A</xsl:when>
      <xsl:when test="string($v) = 'NaN'"><xsl:value-of select="$x"/></xsl:when>
      <xsl:when test="$v = 0">0</xsl:when>
      <xsl:otherwise>
        <xsl:variable name="a" select="math:abs($v)"/>
        <xsl:variable name="e0" select="floor(math:log($a) div math:log(10))"/>
        <!-- The logarithm may land one below an exact power of ten. -->
        <xsl:variable name="e1" select="$e0 + number($a div math:power(10, $e0) &gt;= 10)"/>
        <xsl:variable name="r1" select="round($v * math:power(10, $digits - 1 - $e1)) div math:power(10, $digits - 1 - $e1)"/>
        <!-- A rounding that carries into the next power of ten raises the exponent. -->
        <xsl:variable name="e" select="$e1 + number(math:abs($r1) &gt;= math:power(10, $e1 + 1))"/>
        <xsl:variable name="r" select="round($v * math:power(10, $digits - 1 - $e)) div math:power(10, $digits - 1 - $e)"/>
        <xsl:choose>
          <xsl:when test="math:abs($r) &gt;= 0.001 and math:abs($r) &lt; 1000000">
            <!-- The pattern drops the binary noise of the rounded value. -->
            <xsl:variable name="decimals" select="$digits - 1 - $e"/>
            <xsl:choose>
              <xsl:when test="$decimals &gt; 0">
                <xsl:value-of select="format-number($r, concat('0.', substring('###############', 1, $decimals)))"/>
              </xsl:when>
              <xsl:otherwise><xsl:value-of select="format-number($r, '0')"/></xsl:otherwise>
            </xsl:choose>
          </xsl:when>
          <xsl:otherwise>
            <xsl:variable name="mantissa" select="concat('0.', substring('###############', 1, $digits - 1))"/>
            <xsl:value-of select="format-number($r div math:power(10, $e), $mantissa)"/>&#215;10<sup><xsl:value-of select="$e"/></sup>
          </xsl:otherwise>
        </xsl:choose>
      </xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- A value converted with the unit element of its own case. -->
  <xsl:template name="dimensioned">
    <xsl:param name="value"/>
    <xsl:param name="unit"/>
    <xsl:param name="noofset" select="false()"/>
    <xsl:variable name="offset">
      <xsl:choose>
        <xsl:when test="$noofset or not($unit/@offset)">0</xsl:when>
        <xsl:otherwise><xsl:value-of select="number($unit/@offset)"/></xsl:otherwise>
      </xsl:choose>
    </xsl:variable>
    <xsl:variable name="factor">
      <xsl:choose>
        <xsl:when test="$unit/@factor and number($unit/@factor) != 0"><xsl:value-of select="number($unit/@factor)"/></xsl:when>
        <xsl:otherwise>1</xsl:otherwise>
      </xsl:choose>
    </xsl:variable>
    <xsl:choose>
      <xsl:when test="string(number($value)) = 'NaN'">
        <xsl:call-template name="dimless"><xsl:with-param name="x" select="string($value)"/></xsl:call-template>
      </xsl:when>
      <xsl:otherwise>
        <xsl:call-template name="dimless">
          <xsl:with-param name="x" select="(number($value) - number($offset)) div number($factor)"/>
        </xsl:call-template>
      </xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <xsl:template match="sub|sup">
    <xsl:copy><xsl:apply-templates/></xsl:copy>
  </xsl:template>

  <!-- ================================================================ figures -->

  <!-- A comparative chart from images/. -->
  <xsl:template name="zoom-figure-compare">
    <xsl:param name="id"/>
    <xsl:param name="style" select="''"/>
    <xsl:call-template name="zoom-figure">
      <xsl:with-param name="id" select="$id"/>
      <xsl:with-param name="style" select="$style"/>
      <xsl:with-param name="class" select="'image print'"/>
    </xsl:call-template>
  </xsl:template>

  <!-- A picture of case ic from its copy of the case's pictures; the case number ends its ids. -->
  <xsl:template name="zoom-figure-simple">
    <xsl:param name="ic"/>
    <xsl:param name="id"/>
    <xsl:param name="style" select="''"/>
    <xsl:call-template name="zoom-figure">
      <xsl:with-param name="id" select="$id"/>
      <xsl:with-param name="style" select="$style"/>
      <xsl:with-param name="element" select="concat($id, '-', $ic)"/>
      <xsl:with-param name="picture" select="concat('report', $ic, '/images/', $id)"/>
    </xsl:call-template>
  </xsl:template>

  <!-- "T" for a transient case. -->
  <xsl:template name="stage">
    <xsl:param name="case"/>
    <xsl:if test="$case/report/stage = 'transient'">T</xsl:if>
  </xsl:template>

  <!-- Comparative interface selector over the first case's interfaces. -->
  <xsl:template name="interface-selector-compare">
    <xsl:param name="name"/>
    <xsl:param name="iSpeedline"/>
    <select onchange="switchSelect(this)" autocomplete="off" style="background:rgb(230,230,230); color:black">
      <xsl:for-each select="$first/interface">
        <option value="{$name}-{interfaceName}-{$iSpeedline}"><xsl:value-of select="interfaceName"/></option>
      </xsl:for-each>
    </select>
    <xsl:for-each select="$first/interface">
      <xsl:call-template name="zoom-figure-compare">
        <xsl:with-param name="id" select="concat($name, '-', interfaceName, '-', $iSpeedline)"/>
        <xsl:with-param name="style"><xsl:if test="position() &gt; 1">display:none</xsl:if></xsl:with-param>
      </xsl:call-template>
    </xsl:for-each>
  </xsl:template>

  <!-- Per-case interface selector of case c over that case's interfaces. -->
  <xsl:template name="interface-selector-simple">
    <xsl:param name="name"/>
    <xsl:param name="iSpeedline"/>
    <xsl:param name="ic"/>
    <xsl:variable name="case" select="$cases[$ic]"/>
    <xsl:variable name="T"><xsl:call-template name="stage"><xsl:with-param name="case" select="$case"/></xsl:call-template></xsl:variable>
    <select onchange="switchSelect(this)" autocomplete="off" style="background:rgb(230,230,230); color:black">
      <xsl:for-each select="$case/interface">
        <option value="{$name}{$T}-{interfaceName}-{$iSpeedline}-{$ic}"><xsl:value-of select="interfaceName"/></option>
      </xsl:for-each>
    </select>
    <xsl:for-each select="$case/interface">
      <xsl:call-template name="zoom-figure-simple">
        <xsl:with-param name="ic" select="$ic"/>
        <xsl:with-param name="id" select="concat($name, $T, '-', interfaceName, '-', $iSpeedline)"/>
        <xsl:with-param name="style"><xsl:if test="position() &gt; 1">display:none</xsl:if></xsl:with-param>
      </xsl:call-template>
    </xsl:for-each>
  </xsl:template>

  <!-- Rows of figures below the per-case tables. -->
  <xsl:template name="figure-rows">
    <xsl:param name="d"/>
    <xsl:param name="iSpeedline"/>
    <xsl:if test="$d/figureCompare">
      <tr style="background-color:transparent">
        <td colspan="{$n}" style="text-align:center">
          <xsl:for-each select="$d/figureCompare">
            <xsl:call-template name="zoom-figure-compare">
              <xsl:with-param name="id" select="concat(., '-', $iSpeedline)"/>
            </xsl:call-template>
          </xsl:for-each>
        </td>
      </tr>
    </xsl:if>
    <xsl:for-each select="$d/ifigureCompare">
      <xsl:variable name="name" select="string(.)"/>
      <tr style="background-color:transparent">
        <td colspan="{$n}" style="text-align:center">
          <xsl:call-template name="interface-selector-compare">
            <xsl:with-param name="name" select="$name"/>
            <xsl:with-param name="iSpeedline" select="$iSpeedline"/>
          </xsl:call-template>
        </td>
      </tr>
    </xsl:for-each>
    <xsl:for-each select="$d/ifigureSimple">
      <xsl:variable name="name" select="string(.)"/>
      <tr style="background-color:transparent">
        <xsl:for-each select="$cases">
          <td>
            <xsl:call-template name="interface-selector-simple">
              <xsl:with-param name="name" select="$name"/>
              <xsl:with-param name="iSpeedline" select="$iSpeedline"/>
              <xsl:with-param name="ic" select="position()"/>
            </xsl:call-template>
          </td>
        </xsl:for-each>
      </tr>
    </xsl:for-each>
    <xsl:for-each select="$d/figureSimple">
      <xsl:variable name="name" select="string(.)"/>
      <tr style="background-color:transparent">
        <xsl:for-each select="$cases">
          <xsl:variable name="T"><xsl:call-template name="stage"><xsl:with-param name="case" select="."/></xsl:call-template></xsl:variable>
          <td>
            <xsl:call-template name="zoom-figure-simple">
              <xsl:with-param name="ic" select="position()"/>
              <xsl:with-param name="id" select="concat($name, $T, '-', $iSpeedline)"/>
            </xsl:call-template>
          </td>
        </xsl:for-each>
      </tr>
    </xsl:for-each>
  </xsl:template>

  <!-- ================================================================ table builders -->

  <xsl:template name="unit-text">
    <xsl:param name="case"/>
    <xsl:param name="column"/>
    <xsl:choose>
      <xsl:when test="$column/@unit">
        <xsl:text> [ </xsl:text>
        <xsl:apply-templates select="$case/report/units/*[name() = $column/@unit]/node()"/>
        <xsl:text> ]</xsl:text>
      </xsl:when>
      <xsl:when test="$column/@ulabel"> [ <xsl:value-of select="$column/@ulabel"/> ]</xsl:when>
      <xsl:otherwise> [ - ]</xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- The flow column of case c at one point: name of the value and of its unit. -->
  <xsl:template name="flow-header">
    <xsl:param name="case"/>
    <xsl:choose>
      <xsl:when test="$flow = 'velocity'">Velocity Magnitude [ <xsl:apply-templates select="$case/report/units/velocity/node()"/> ]</xsl:when>
      <xsl:when test="$flow = 'mass'">Flow Rate [ <xsl:apply-templates select="$case/report/units/massFlowRate/node()"/> ]</xsl:when>
      <xsl:otherwise>Flow Rate [ <xsl:apply-templates select="$case/report/units/volumetricFlowRate/node()"/> ]</xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <xsl:template name="flow-value">
    <xsl:param name="case"/>
    <xsl:param name="point"/>
    <xsl:choose>
      <xsl:when test="$flow = 'velocity'">
        <xsl:call-template name="dimensioned">
          <xsl:with-param name="value" select="$point/magUInAvg"/>
          <xsl:with-param name="unit" select="$case/report/units/velocity"/>
        </xsl:call-template>
      </xsl:when>
      <xsl:when test="$flow = 'mass'">
        <xsl:call-template name="dimensioned">
          <xsl:with-param name="value" select="$point/massFlowInAvg"/>
          <xsl:with-param name="unit" select="$case/report/units/massFlowRate"/>
        </xsl:call-template>
      </xsl:when>
      <xsl:otherwise>
        <xsl:call-template name="dimensioned">
          <xsl:with-param name="value" select="$point/volFlowInAvg"/>
          <xsl:with-param name="unit" select="$case/report/units/volumetricFlowRate"/>
        </xsl:call-template>
      </xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <xsl:template name="column-value">
    <xsl:param name="case"/>
    <xsl:param name="column"/>
    <xsl:param name="point"/>
    <xsl:variable name="value" select="$point/*[name() = $column/@name]"/>
    <xsl:choose>
      <xsl:when test="$column/@name = 'cavitatingPercent'">
        <xsl:choose>
          <xsl:when test="string(number($point/vapourVolume)) = 'NaN' or string(number($point/fluidVolume)) = 'NaN'">N/A</xsl:when>
          <xsl:otherwise>
            <xsl:call-template name="dimless">
              <xsl:with-param name="x" select="100 * number($point/vapourVolume) div (number($point/fluidVolume) + number($point/vapourVolume))"/>
            </xsl:call-template>
          </xsl:otherwise>
        </xsl:choose>
      </xsl:when>
      <xsl:when test="$column/@unit">
        <xsl:call-template name="dimensioned">
          <xsl:with-param name="value" select="$value"/>
          <xsl:with-param name="unit" select="$case/report/units/*[name() = $column/@unit]"/>
          <xsl:with-param name="noofset" select="$column/@noofset = '1'"/>
        </xsl:call-template>
      </xsl:when>
      <xsl:otherwise>
        <xsl:call-template name="dimless"><xsl:with-param name="x" select="string($value)"/></xsl:call-template>
      </xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <xsl:template name="section-header">
    <xsl:param name="d"/>
    <header class="major">
      <h2><xsl:value-of select="$d/title"/></h2>
      <xsl:for-each select="$d/subtitle"><h5><xsl:value-of select="."/></h5></xsl:for-each>
    </header>
  </xsl:template>

  <!-- Point, flow and efficiency tables: per case one table of its points, then the figures.
       kind: "point", "flow" (flow column first) or "efficiency" (flow column and inlet subtitles). -->
  <xsl:template name="point-section">
    <xsl:param name="iSpeedline"/>
    <xsl:param name="kind" select="'point'"/>
    <xsl:param name="content"/>
    <xsl:variable name="d" select="exsl:node-set($content)"/>
    <div class="row 150%">
      <div class="12u 12u$(medium)">
        <div>
          <header class="major">
            <h2><xsl:value-of select="$d/title"/></h2>
            <xsl:if test="$kind = 'efficiency'">
              <xsl:for-each select="$cases">
                <h5>(#<xsl:value-of select="position()"/>) <xsl:value-of select="efficiency/inlets"/> &mdash; <xsl:value-of select="efficiency/outlets"/></h5>
              </xsl:for-each>
            </xsl:if>
          </header>
          <table style="width:100%">
            <tr style="background-color:transparent">
              <xsl:for-each select="$cases">
                <xsl:variable name="case" select="."/>
                <td>
                  <table style="width:100%; text-align:center">
                    <thead>
                      <tr>
                        <th style="text-align:center">Point Nr.</th>
                        <xsl:if test="$kind != 'point'">
                          <th style="text-align:center"><xsl:call-template name="flow-header"><xsl:with-param name="case" select="$case"/></xsl:call-template></th>
                        </xsl:if>
                        <xsl:for-each select="$d/column">
                          <th style="text-align:center">
                            <xsl:value-of select="@label"/>
                            <xsl:call-template name="unit-text">
                              <xsl:with-param name="case" select="$case"/>
                              <xsl:with-param name="column" select="."/>
                            </xsl:call-template>
                          </th>
                        </xsl:for-each>
                      </tr>
                    </thead>
                    <tbody>
                      <xsl:for-each select="$case/efficiency/speedline[$iSpeedline]/point">
                        <xsl:variable name="p" select="position()"/>
                        <tr>
                          <td style="text-align:center"><xsl:value-of select="$p"/></td>
                          <xsl:if test="$kind != 'point'">
                            <td style="text-align:center">
                              <xsl:call-template name="flow-value">
                                <xsl:with-param name="case" select="$case"/>
                                <xsl:with-param name="point" select="."/>
                              </xsl:call-template>
                            </td>
                          </xsl:if>
                          <xsl:for-each select="$d/column">
                            <xsl:variable name="source" select="string(@source)"/>
                            <td style="text-align:center">
                              <xsl:call-template name="column-value">
                                <xsl:with-param name="case" select="$case"/>
                                <xsl:with-param name="column" select="."/>
                                <xsl:with-param name="point" select="$case/*[name() = $source][1]/speedline[$iSpeedline]/point[$p]"/>
                              </xsl:call-template>
                            </td>
                          </xsl:for-each>
                        </tr>
                      </xsl:for-each>
                    </tbody>
                  </table>
                </td>
              </xsl:for-each>
            </tr>
            <xsl:call-template name="figure-rows">
              <xsl:with-param name="d" select="$d"/>
              <xsl:with-param name="iSpeedline" select="$iSpeedline"/>
            </xsl:call-template>
          </table>
        </div>
      </div>
    </div>
  </xsl:template>

  <!-- Force tables: headings numbered across all cases, each table numbering its own setups. -->
  <xsl:template name="forces-section">
    <xsl:param name="iSpeedline"/>
    <xsl:param name="content"/>
    <xsl:variable name="d" select="exsl:node-set($content)"/>
    <div class="row 150%">
      <div class="12u 12u$(medium)">
        <div>
          <header class="major">
            <h2><xsl:value-of select="$d/title"/></h2>
            <xsl:for-each select="$cases/forces">
              <h5>(#<xsl:value-of select="position()"/>) <xsl:value-of select="patches"/></h5>
            </xsl:for-each>
          </header>
          <table style="width:100%">
            <tr style="background-color:transparent">
              <xsl:for-each select="$cases">
                <xsl:variable name="case" select="."/>
                <td>
                  <table style="width:100%; text-align:center">
                    <thead>
                      <tr>
                        <th style="text-align:center">Point Nr.</th>
                        <th style="text-align:center">Setup Nr.</th>
                        <xsl:for-each select="$d/column">
                          <th style="text-align:center"><xsl:value-of select="@label"/>
                            <xsl:call-template name="unit-text">
                              <xsl:with-param name="case" select="$case"/>
                              <xsl:with-param name="column" select="."/>
                            </xsl:call-template>
                          </th>
                        </xsl:for-each>
                      </tr>
                    </thead>
                    <tbody>
                      <xsl:for-each select="$case/efficiency/speedline[$iSpeedline]/point">
                        <xsl:variable name="p" select="position()"/>
                        <xsl:for-each select="$case/forces">
                          <xsl:variable name="point" select="speedline[$iSpeedline]/point[$p]"/>
                          <tr>
                            <td style="text-align:center"><xsl:value-of select="$p"/></td>
                            <td style="text-align:center"><xsl:value-of select="position()"/></td>
                            <xsl:for-each select="$d/column">
                              <td style="text-align:center">
                                <xsl:call-template name="column-value">
                                  <xsl:with-param name="case" select="$case"/>
                                  <xsl:with-param name="column" select="."/>
                                  <xsl:with-param name="point" select="$point"/>
                                </xsl:call-template>
                              </td>
                            </xsl:for-each>
                          </tr>
                        </xsl:for-each>
                      </xsl:for-each>
                    </tbody>
                  </table>
                </td>
              </xsl:for-each>
            </tr>
            <xsl:call-template name="figure-rows">
              <xsl:with-param name="d" select="$d"/>
              <xsl:with-param name="iSpeedline" select="$iSpeedline"/>
            </xsl:call-template>
          </table>
        </div>
      </div>
    </div>
  </xsl:template>

  <!-- Interface tables: per case its points and interfaces with the page's flow column. -->
  <xsl:template name="interface-section">
    <xsl:param name="iSpeedline"/>
    <xsl:param name="content"/>
    <xsl:variable name="d" select="exsl:node-set($content)"/>
    <div class="row 150%">
      <div class="12u 12u$(medium)">
        <xsl:call-template name="section-header"><xsl:with-param name="d" select="$d"/></xsl:call-template>
        <table style="width:100%">
          <tr style="background-color:transparent">
            <xsl:for-each select="$cases">
              <xsl:variable name="case" select="."/>
              <td>
                <table style="width:100%; text-align:center">
                  <thead>
                    <tr>
                      <th style="text-align:center">Point Nr.</th>
                      <th style="text-align:center">Interface Name</th>
                      <th style="text-align:center">
                        <xsl:call-template name="flow-header"><xsl:with-param name="case" select="$case"/></xsl:call-template>
                      </th>
                      <xsl:for-each select="$d/column">
                        <th style="text-align:center"><xsl:value-of select="@label"/>
                          <xsl:call-template name="unit-text">
                            <xsl:with-param name="case" select="$case"/>
                            <xsl:with-param name="column" select="."/>
                          </xsl:call-template>
                        </th>
                      </xsl:for-each>
                    </tr>
                  </thead>
                  <tbody>
                    <xsl:for-each select="$case/efficiency/speedline[$iSpeedline]/point">
                      <xsl:variable name="p" select="position()"/>
                      <xsl:for-each select="$case/interface">
                        <xsl:variable name="point" select="speedline[$iSpeedline]/point[$p]"/>
                        <tr>
                          <td style="text-align:center"><xsl:value-of select="$p"/></td>
                          <td style="text-align:center"><xsl:value-of select="interfaceName"/></td>
                          <td style="text-align:center">
                            <xsl:choose>
                              <xsl:when test="$flow = 'velocity'">
                                <xsl:call-template name="dimensioned">
                                  <xsl:with-param name="value" select="$point/magUAvg"/>
                                  <xsl:with-param name="unit" select="$case/report/units/velocity"/>
                                </xsl:call-template>
                              </xsl:when>
                              <xsl:otherwise>
                                <xsl:call-template name="dimensioned">
                                  <xsl:with-param name="value" select="$point/phiAvg"/>
                                  <xsl:with-param name="unit" select="$case/report/units/*[name() = concat(substring('massFlowRate', 1, 12 * number($flow = 'mass')), substring('volumetricFlowRate', 1, 18 * number($flow = 'volume')))]"/>
                                </xsl:call-template>
                              </xsl:otherwise>
                            </xsl:choose>
                          </td>
                          <xsl:for-each select="$d/column">
                            <td style="text-align:center">
                              <xsl:call-template name="column-value">
                                <xsl:with-param name="case" select="$case"/>
                                <xsl:with-param name="column" select="."/>
                                <xsl:with-param name="point" select="$point"/>
                              </xsl:call-template>
                            </td>
                          </xsl:for-each>
                        </tr>
                      </xsl:for-each>
                    </xsl:for-each>
                  </tbody>
                </table>
              </td>
            </xsl:for-each>
          </tr>
          <xsl:call-template name="figure-rows">
            <xsl:with-param name="d" select="$d"/>
            <xsl:with-param name="iSpeedline" select="$iSpeedline"/>
          </xsl:call-template>
        </table>
      </div>
    </div>
  </xsl:template>

  <!-- ================================================================ page frame -->

  <xsl:template match="/">
    <html lang="en">
      <head>
        <meta charset="utf-8"/>
        <meta http-equiv="content-language" content="en"/>
        <meta name="keywords" content="NYRA, CFD, OpenFOAM, compressor, turbine, pump"/>
        <meta name="viewport" content="width=device-width, initial-scale=1"/>
        <title>Compare Reports</title>
        <link rel="stylesheet" href="assets/css/main.css"/>
        <link rel="stylesheet" href="assets/css/lightbox.css"/>
        <link rel="shortcut icon" href="images/tarnwell-icon-2.png"/>
        <script src="assets/js/nyra.js">{}</script>
      </head>
      <body>
        <xsl:call-template name="page-header"/>
        <xsl:if test="$speedlines &gt; 1">
          <xsl:call-template name="summary">
            <xsl:with-param name="sections" select="$first/report/sections"/>
            <xsl:with-param name="suffix" select="''"/>
            <xsl:with-param name="class" select="'image print'"/>
          </xsl:call-template>
        </xsl:if>
        <xsl:for-each select="$first/speedline">
          <xsl:variable name="s" select="position()"/>
          <xsl:comment>SPEEDLINE #<xsl:value-of select="$s"/></xsl:comment>
          <xsl:if test="$speedlines &gt; 1">
            <section id="header">
              <div class="inner">
                <a name="speedline{$s}"></a>
                <span class="image" style="display:block; text-align:center"><img src="images/tarnwell-logo.png" alt=""/></span>
                <h1>Speedline #<b><xsl:value-of select="$s"/></b></h1>
              </div>
            </section>
          </xsl:if>
          <xsl:apply-templates select="$first/report/sections/*">
            <xsl:with-param name="iSpeedline" select="$s"/>
          </xsl:apply-templates>
        </xsl:for-each>
        <xsl:call-template name="page-footer">
          <xsl:with-param name="cases" select="$cases"/>
          <xsl:with-param name="data" select="'data/merged-data.xml'"/>
          <xsl:with-param name="compare" select="true()"/>
        </xsl:call-template>
        <script src="assets/js/jquery.min.js"></script>
        <script src="assets/js/jquery.scrolly.min.js"></script>
        <script src="assets/js/skel.min.js"></script>
        <script src="assets/js/util.js"></script>
        <script src="assets/js/main.js"></script>
        <script src="assets/js/nyra.js"></script>
      </body>
    </html>
  </xsl:template>

  <xsl:template name="page-header">
    <section id="header">
      <div class="inner">
        <span class="image" style="display:block; text-align:center"><img src="images/tarnwell-logo.png" alt=""/></span>
        <h1>Hi, this is a comparison of CFD simulation reports</h1>
        <div style="width:100%; height:100%">
          <table style="width:{50 * $n}%">
            <tr style="background-color:transparent;">
              <xsl:for-each select="$cases">
                <td>
                  <p>
                    <xsl:text>Created by </xsl:text>
                    <a href="#footer">NYRA<sup>&reg;</sup></a>
                    <xsl:text>&nbsp;</xsl:text>
                    <xsl:value-of select="release"/>
                    <xsl:text> on </xsl:text>
                    <xsl:value-of select="report/timestamp"/>
                  </p>
                  <img src="report{position()}/images/screenshot.png" alt="" style="max-width:100%; max-height:100%"/>
                </td>
              </xsl:for-each>
            </tr>
          </table>
        </div>
        <ul class="actions">
          <xsl:choose>
            <xsl:when test="$speedlines = 1">
              <li><a href="#speedline1" class="button scrolly">Discover</a></li>
            </xsl:when>
            <xsl:otherwise>
              <xsl:for-each select="$first/speedline">
                <li><a href="#speedline{position()}" class="button scrolly">Speedline #<xsl:value-of select="position()"/></a></li>
              </xsl:for-each>
            </xsl:otherwise>
          </xsl:choose>
        </ul>
      </div>
    </section>
  </xsl:template>

  <!-- ================================================================ sections -->

  <xsl:template match="sections/*" priority="-1">
    <xsl:param name="iSpeedline"/>
  </xsl:template>

  <!-- Per case the single-case Simulation Stats table; its detail rows, their calls and the
     component-graph light-box carry the case number. -->
  <xsl:template match="sections/simulationStats">
    <xsl:param name="iSpeedline"/>
    <xsl:variable name="s" select="$iSpeedline"/>
    <section id="speedline{$s}">
      <xsl:attribute name="class"><xsl:call-template name="section-class"/></xsl:attribute>
      <div class="container">
        <div class="row 150%">
          <div class="12u 12u$(medium)">
            <header class="major"><h2>Simulation Stats</h2></header>
            <table style="width:100%">
              <tr style="background-color:transparent">
                <xsl:for-each select="$cases">
                  <xsl:variable name="key" select="concat(position(), '-', $s)"/>
                  <!-- Tables of different heights, whose details open apart, line up at the top. -->
                  <td style="vertical-align:top">
                    <xsl:call-template name="simulation-stats-table">
                      <xsl:with-param name="case" select="."/>
                      <xsl:with-param name="s" select="$s"/>
                      <xsl:with-param name="key" select="$key"/>
                      <xsl:with-param name="arg" select="concat(&quot;'&quot;, $key, &quot;'&quot;)"/>
                      <xsl:with-param name="graph" select="concat('componentGraph-', position())"/>
                    </xsl:call-template>
                  </td>
                </xsl:for-each>
              </tr>
              <tr style="background-color:transparent">
                <xsl:for-each select="$cases">
                  <xsl:variable name="T"><xsl:call-template name="stage"><xsl:with-param name="case" select="."/></xsl:call-template></xsl:variable>
                  <td>
                    <xsl:call-template name="zoom-figure-simple">
                      <xsl:with-param name="ic" select="position()"/>
                      <xsl:with-param name="id" select="concat('plotFlowRate', $T, '-', $s)"/>
                    </xsl:call-template>
                  </td>
                </xsl:for-each>
              </tr>
              <!-- A transient case has no residual chart; its empty cell keeps the others under their cases. -->
              <tr style="background-color:transparent">
                <xsl:for-each select="$cases">
                  <td>
                    <xsl:if test="report/stage = 'stationary'">
                      <xsl:call-template name="zoom-figure-simple">
                        <xsl:with-param name="ic" select="position()"/>
                        <xsl:with-param name="id" select="concat('residuum-', $s)"/>
                      </xsl:call-template>
                    </xsl:if>
                  </td>
                </xsl:for-each>
              </tr>
            </table>
            <!-- One light-box per case for the page: the topology links of all speedlines open it. -->
            <xsl:if test="$s = 1">
              <div>
                <xsl:for-each select="$cases">
                  <xsl:call-template name="component-graph-lightbox">
                    <xsl:with-param name="id" select="concat('componentGraph-', position())"/>
                    <xsl:with-param name="picture" select="concat('report', position(), '/images/componentGraph.png')"/>
                  </xsl:call-template>
                </xsl:for-each>
              </div>
            </xsl:if>
          </div>
        </div>
      </div>
    </section>
  </xsl:template>

  <xsl:template match="sections/fanCharacteristic">
    <xsl:param name="iSpeedline"/>
    <xsl:call-template name="table-section">
      <xsl:with-param name="body">
        <xsl:call-template name="point-section">
          <xsl:with-param name="iSpeedline" select="$iSpeedline"/>
          <xsl:with-param name="content">
            <title>Fan Characteristic</title>
            <column source="efficiency" name="phiAvg" label="Phi"/>
            <column source="efficiency" name="psiAvg" label="Psi"/>
            <figureCompare>compression</figureCompare>
          </xsl:with-param>
        </xsl:call-template>
      </xsl:with-param>
    </xsl:call-template>
  </xsl:template>

  <xsl:template match="sections/performanceCurve">
    <xsl:param name="iSpeedline"/>
    <xsl:call-template name="table-section">
      <xsl:with-param name="body">
        <xsl:call-template name="point-section">
          <xsl:with-param name="iSpeedline" select="$iSpeedline"/>
          <xsl:with-param name="content">
            <title>Performance Curve</title>
            <column source="efficiency" name="advRatioAvg" label="Advance Ratio"/>
            <column source="efficiency" name="efficiencyAvg" label="Efficiency"/>
            <column source="efficiency" name="thrustCoeffAvg" label="Thrust Coeff"/>
            <column source="efficiency" name="torqueCoeffAvg" label="Torque Coeff"/>
            <figureCompare>performanceCurve</figureCompare>
          </xsl:with-param>
        </xsl:call-template>
      </xsl:with-param>
    </xsl:call-template>
  </xsl:template>

  <xsl:template match="sections/efficiency">
    <xsl:param name="iSpeedline"/>
    <xsl:call-template name="table-section">
      <xsl:with-param name="body">
        <xsl:call-template name="point-section">
          <xsl:with-param name="iSpeedline" select="$iSpeedline"/>
          <xsl:with-param name="kind" select="'efficiency'"/>
          <xsl:with-param name="content">
            <title>Efficiency</title>
            <column source="efficiency" name="efficiencyAvg" label="Efficiency"/>
            <figureCompare>flowRateVsEfficiency</figureCompare>
            <figureSimple>efficiency</figureSimple>
          </xsl:with-param>
        </xsl:call-template>
      </xsl:with-param>
    </xsl:call-template>
  </xsl:template>

  <xsl:template match="sections/forces">
    <xsl:param name="iSpeedline"/>
    <xsl:call-template name="table-section">
      <xsl:with-param name="body">
        <xsl:call-template name="forces-section">
          <xsl:with-param name="iSpeedline" select="$iSpeedline"/>
          <xsl:with-param name="content">
            <title>Force Coefficients</title>
            <column name="liftCoeffAvg" label="Lift Coeff"/>
            <column name="dragCoeffAvg" label="Drag Coeff"/>
            <column name="momtCoeffAvg" label="Momt Coeff"/>
            <figureCompare>flowRateVsForceCoeffs</figureCompare>
            <figureSimple>forceCoeffs</figureSimple>
          </xsl:with-param>
        </xsl:call-template>
      </xsl:with-param>
    </xsl:call-template>
  </xsl:template>

  <xsl:template match="sections/forceXYZ">
    <xsl:param name="iSpeedline"/>
    <xsl:call-template name="table-section">
      <xsl:with-param name="body">
        <xsl:call-template name="forces-section">
          <xsl:with-param name="iSpeedline" select="$iSpeedline"/>
          <xsl:with-param name="content">
            <title>Forces</title>
            <column name="forceXAvg" label="Fx" ulabel="N"/>
            <column name="forceYAvg" label="Fy" ulabel="N"/>
            <column name="forceZAvg" label="Fz" ulabel="N"/>
            <figureCompare>flowRateVsForces</figureCompare>
            <figureSimple>forces</figureSimple>
          </xsl:with-param>
        </xsl:call-template>
      </xsl:with-param>
    </xsl:call-template>
  </xsl:template>

  <xsl:template match="sections/torqueXYZ">
    <xsl:param name="iSpeedline"/>
    <xsl:call-template name="table-section">
      <xsl:with-param name="body">
        <xsl:call-template name="forces-section">
          <xsl:with-param name="iSpeedline" select="$iSpeedline"/>
          <xsl:with-param name="content">
            <title>Torques</title>
            <column name="torqueXAvg" label="Tx" ulabel="N.m"/>
            <column name="torqueYAvg" label="Ty" ulabel="N.m"/>
            <column name="torqueZAvg" label="Tz" ulabel="N.m"/>
            <figureCompare>flowRateVsMoments</figureCompare>
            <figureSimple>moments</figureSimple>
          </xsl:with-param>
        </xsl:call-template>
      </xsl:with-param>
    </xsl:call-template>
  </xsl:template>

  <!-- An efficiency flow table of one column with its comparative and per-case figure. -->
  <xsl:template name="flow-section">
    <xsl:param name="iSpeedline"/>
    <xsl:param name="title"/>
    <xsl:param name="name"/>
    <xsl:param name="unit" select="''"/>
    <xsl:param name="ulabel" select="''"/>
    <xsl:param name="noofset" select="''"/>
    <xsl:param name="compare"/>
    <xsl:param name="simple"/>
    <xsl:call-template name="point-section">
      <xsl:with-param name="iSpeedline" select="$iSpeedline"/>
      <xsl:with-param name="kind" select="'efficiency'"/>
      <xsl:with-param name="content">
        <title><xsl:value-of select="$title"/></title>
        <column source="efficiency" name="{$name}" label="{$title}">
          <xsl:if test="$unit != ''"><xsl:attribute name="unit"><xsl:value-of select="$unit"/></xsl:attribute></xsl:if>
          <xsl:if test="$ulabel != ''"><xsl:attribute name="ulabel"><xsl:value-of select="$ulabel"/></xsl:attribute></xsl:if>
          <xsl:if test="$noofset != ''"><xsl:attribute name="noofset">1</xsl:attribute></xsl:if>
        </column>
        <figureCompare><xsl:value-of select="$compare"/></figureCompare>
        <figureSimple><xsl:value-of select="$simple"/></figureSimple>
      </xsl:with-param>
    </xsl:call-template>
  </xsl:template>

  <xsl:template match="sections/head">
    <xsl:param name="iSpeedline"/>
    <xsl:call-template name="table-section">
      <xsl:with-param name="body">
        <xsl:call-template name="flow-section">
          <xsl:with-param name="iSpeedline" select="$iSpeedline"/>
          <xsl:with-param name="title" select="'Head'"/>
          <xsl:with-param name="name" select="'headAvg'"/>
          <xsl:with-param name="ulabel" select="'m'"/>
          <xsl:with-param name="compare" select="'flowRateVsHead'"/>
          <xsl:with-param name="simple" select="'head'"/>
        </xsl:call-template>
      </xsl:with-param>
    </xsl:call-template>
  </xsl:template>

  <xsl:template match="sections/torque">
    <xsl:param name="iSpeedline"/>
    <xsl:call-template name="table-section">
      <xsl:with-param name="body">
        <xsl:call-template name="flow-section">
          <xsl:with-param name="iSpeedline" select="$iSpeedline"/>
          <xsl:with-param name="title" select="'Torque'"/>
          <xsl:with-param name="name" select="'torqueAvg'"/>
          <xsl:with-param name="ulabel" select="'N.m'"/>
          <xsl:with-param name="compare" select="'flowRateVsTorque'"/>
          <xsl:with-param name="simple" select="'torque'"/>
        </xsl:call-template>
        <xsl:call-template name="flow-section">
          <xsl:with-param name="iSpeedline" select="$iSpeedline"/>
          <xsl:with-param name="title" select="'Axial Force'"/>
          <xsl:with-param name="name" select="'axialForceAvg'"/>
          <xsl:with-param name="ulabel" select="'N'"/>
          <xsl:with-param name="compare" select="'flowRateVsAxialForce'"/>
          <xsl:with-param name="simple" select="'axialForce'"/>
        </xsl:call-template>
      </xsl:with-param>
    </xsl:call-template>
  </xsl:template>

  <xsl:template match="sections/totalPressureRatio">
    <xsl:param name="iSpeedline"/>
    <xsl:call-template name="table-section">
      <xsl:with-param name="body">
        <xsl:call-template name="flow-section">
          <xsl:with-param name="iSpeedline" select="$iSpeedline"/>
          <xsl:with-param name="title" select="'Total Pressure Ratio'"/>
          <xsl:with-param name="name" select="'pTotRatioAvg'"/>
          <xsl:with-param name="compare" select="'flowRateVsTotalPressureRatio'"/>
          <xsl:with-param name="simple" select="'totalPressureRatio'"/>
        </xsl:call-template>
      </xsl:with-param>
    </xsl:call-template>
  </xsl:template>

  <xsl:template match="sections/totalPressureDifference">
    <xsl:param name="iSpeedline"/>
    <xsl:call-template name="table-section">
      <xsl:with-param name="body">
        <xsl:call-template name="flow-section">
          <xsl:with-param name="iSpeedline" select="$iSpeedline"/>
          <xsl:with-param name="title" select="'Total Pressure Difference'"/>
          <xsl:with-param name="name" select="'deltaPTotAvg'"/>
          <xsl:with-param name="unit" select="'pressure'"/>
          <xsl:with-param name="noofset" select="'1'"/>
          <xsl:with-param name="compare" select="'flowRateVsTotalPressureDifference'"/>
          <xsl:with-param name="simple" select="'totalPressureDifference'"/>
        </xsl:call-template>
      </xsl:with-param>
    </xsl:call-template>
  </xsl:template>

  <xsl:template match="sections/totalTemperatureDifference">
    <xsl:param name="iSpeedline"/>
    <xsl:call-template name="table-section">
      <xsl:with-param name="body">
        <xsl:call-template name="flow-section">
          <xsl:with-param name="iSpeedline" select="$iSpeedline"/>
          <xsl:with-param name="title" select="'Total Temperature Difference'"/>
          <xsl:with-param name="name" select="'deltaTTotAvg'"/>
          <xsl:with-param name="unit" select="'temperature'"/>
          <xsl:with-param name="noofset" select="'1'"/>
          <xsl:with-param name="compare" select="'flowRateVsTotalTemperatureDifference'"/>
          <xsl:with-param name="simple" select="'totalTemperatureDifference'"/>
        </xsl:call-template>
      </xsl:with-param>
    </xsl:call-template>
  </xsl:template>

  <xsl:template match="sections/totalPressurePerInterfaces">
    <xsl:param name="iSpeedline"/>
    <xsl:call-template name="table-section">
      <xsl:with-param name="body">
        <xsl:call-template name="interface-section">
          <xsl:with-param name="iSpeedline" select="$iSpeedline"/>
          <xsl:with-param name="content">
            <title>Total Pressure per Interfaces</title>
            <column name="pTotAvg" label="Total Pressure" unit="pressure"/>
            <ifigureCompare>flowRateVsTotalPressurePerInterfaces</ifigureCompare>
            <ifigureSimple>totalPressurePerInterfaces</ifigureSimple>
            <figureSimple>totalPressureProfile</figureSimple>
          </xsl:with-param>
        </xsl:call-template>
      </xsl:with-param>
    </xsl:call-template>
  </xsl:template>

  <xsl:template match="sections/totalTemperaturePerInterfaces">
    <xsl:param name="iSpeedline"/>
    <xsl:call-template name="table-section">
      <xsl:with-param name="body">
        <xsl:call-template name="interface-section">
          <xsl:with-param name="iSpeedline" select="$iSpeedline"/>
          <xsl:with-param name="content">
            <title>Total Temperature per Interfaces</title>
            <column name="TTotAvg" label="Total Temperature" unit="temperature"/>
            <ifigureCompare>flowRateVsTotalTemperaturePerInterfaces</ifigureCompare>
            <ifigureSimple>totalTemperaturePerInterfaces</ifigureSimple>
            <figureSimple>totalTemperatureProfile</figureSimple>
          </xsl:with-param>
        </xsl:call-template>
      </xsl:with-param>
    </xsl:call-template>
  </xsl:template>

  <xsl:template match="sections/velocityMagnitudePerInterfaces">
    <xsl:param name="iSpeedline"/>
    <xsl:call-template name="table-section">
      <xsl:with-param name="body">
        <xsl:call-template name="interface-section">
          <xsl:with-param name="iSpeedline" select="$iSpeedline"/>
          <xsl:with-param name="content">
            <title>Velocity Magnitude per Interfaces</title>
            <column name="magUAvg" label="Velocity Magnitude" unit="velocity"/>
            <ifigureCompare>flowRateVsVelocityMagnitudePerInterfaces</ifigureCompare>
            <ifigureSimple>velocityMagnitudePerInterfaces</ifigureSimple>
            <figureSimple>velocityMagnitudeProfile</figureSimple>
          </xsl:with-param>
        </xsl:call-template>
      </xsl:with-param>
    </xsl:call-template>
  </xsl:template>

  <!-- Per case the single-case angle table with the page's flow column, the note under all of them,
     then the comparative and the per-case interface selectors. -->
  <xsl:template match="sections/circumferentialMeridionalAngle">
    <xsl:param name="iSpeedline"/>
    <xsl:variable name="s" select="$iSpeedline"/>
    <xsl:variable name="quantity">
      <xsl:choose>
        <xsl:when test="$flow = 'velocity'">velocity</xsl:when>
        <xsl:otherwise>flowRate</xsl:otherwise>
      </xsl:choose>
    </xsl:variable>
    <xsl:call-template name="table-section">
      <xsl:with-param name="body">
        <div class="row 150%">
          <div class="12u 12u$(medium)">
            <header class="major"><h2>Circumferential and Meridional Angle</h2></header>
            <table style="width:100%">
              <tr style="background-color:transparent">
                <xsl:for-each select="$cases">
                  <td style="vertical-align:top">
                    <xsl:call-template name="circumferential-angle-table">
                      <xsl:with-param name="case" select="."/>
                      <xsl:with-param name="s" select="$s"/>
                      <xsl:with-param name="quantity" select="string($quantity)"/>
                      <xsl:with-param name="mass" select="$flow = 'mass'"/>
                    </xsl:call-template>
                  </td>
                </xsl:for-each>
              </tr>
              <tr style="background-color:transparent">
                <td colspan="{$n}"><xsl:call-template name="relative-velocity-note"/></td>
              </tr>
              <xsl:call-template name="figure-rows">
                <xsl:with-param name="d" select="exsl:node-set($circumferentialFigures)"/>
                <xsl:with-param name="iSpeedline" select="$s"/>
              </xsl:call-template>
            </table>
          </div>
        </div>
      </xsl:with-param>
    </xsl:call-template>
  </xsl:template>

  <xsl:variable name="circumferentialFigures">
    <ifigureCompare>flowRateVsCircumferentialAngle</ifigureCompare>
    <ifigureSimple>circumferentialAngle</ifigureSimple>
  </xsl:variable>

  <xsl:template match="sections/cavitationRisk">
    <xsl:param name="iSpeedline"/>
    <xsl:call-template name="table-section">
      <xsl:with-param name="body">
        <xsl:call-template name="point-section">
          <xsl:with-param name="iSpeedline" select="$iSpeedline"/>
          <xsl:with-param name="kind" select="'flow'"/>
          <xsl:with-param name="content">
            <title>Cavitation Risk</title>
            <column source="cavitation" name="cavitatingVol" label="Cavitating Volume" ulabel="m3"/>
            <column source="cavitation" name="cavitatingPer" label="Cavitating Volume" ulabel="%"/>
            <figureCompare>flowRateVsCavitationRisk</figureCompare>
            <figureSimple>cavitationRisk</figureSimple>
          </xsl:with-param>
        </xsl:call-template>
        <xsl:call-template name="point-section">
          <xsl:with-param name="iSpeedline" select="$iSpeedline"/>
          <xsl:with-param name="kind" select="'flow'"/>
          <xsl:with-param name="content">
            <title>Cavitation Index</title>
            <column source="cavitation" name="cavitationIndex" label="Cavitation Index"/>
            <figureCompare>flowRateVsCavitationIndex</figureCompare>
            <figureSimple>cavitationIndex</figureSimple>
          </xsl:with-param>
        </xsl:call-template>
        <xsl:call-template name="point-section">
          <xsl:with-param name="iSpeedline" select="$iSpeedline"/>
          <xsl:with-param name="kind" select="'flow'"/>
          <xsl:with-param name="content">
            <title>Net Positive Suction Head</title>
            <column source="cavitation" name="npsh" label="NPSH" ulabel="m"/>
            <figureCompare>flowRateVsNPSH</figureCompare>
            <figureSimple>NPSH</figureSimple>
          </xsl:with-param>
        </xsl:call-template>
      </xsl:with-param>
    </xsl:call-template>
  </xsl:template>

  <xsl:template match="sections/multiphaseCavitation">
    <xsl:param name="iSpeedline"/>
    <xsl:call-template name="table-section">
      <xsl:with-param name="body">
        <xsl:call-template name="point-section">
          <xsl:with-param name="iSpeedline" select="$iSpeedline"/>
          <xsl:with-param name="kind" select="'flow'"/>
          <xsl:with-param name="content">
            <title>Multiphase Cavitation</title>
            <column source="cavitation" name="vapourVolume" label="Cavitating Volume" ulabel="m3"/>
            <column source="cavitation" name="cavitatingPercent" label="Cavitating Volume" ulabel="%"/>
            <figureCompare>flowRateVsCavitationRisk</figureCompare>
            <figureSimple>cavitationRisk</figureSimple>
          </xsl:with-param>
        </xsl:call-template>
      </xsl:with-param>
    </xsl:call-template>
  </xsl:template>

  <!-- ================================================================ view setups per case -->

  <!-- The onclick text that opens and closes the rows, figures and collapse link of one setup. -->
  <xsl:template name="setup-toggle">
    <xsl:param name="prefix"/>
    <xsl:param name="parts"/>
    <xsl:variable name="q">'</xsl:variable>
    <xsl:for-each select="str:tokenize($parts, ' ')">
      <xsl:value-of select="concat('jsToggle(', $q, $prefix, '-', ., $q, ', ', $q, 'table-row', $q, '); ')"/>
    </xsl:for-each>
    <xsl:value-of select="concat('jsToggle(', $q, $prefix, '-figures', $q, ', ', $q, 'block', $q, '); ')"/>
    <xsl:value-of select="concat('jsToggle(', $q, $prefix, '-collapse', $q, ', ', $q, 'block', $q, '); ')"/>
    <xsl:text>return false;</xsl:text>
  </xsl:template>

  <!-- One view setup v of case c: its link, hidden detail rows, hidden figures and collapse link.
       kind: "bladeToBlade" (figures per point and span) or "circMean" (per point). -->
  <xsl:template name="view-setup">
    <xsl:param name="kind"/>
    <xsl:param name="s"/>
    <xsl:param name="c"/>
    <xsl:param name="v"/>
    <xsl:param name="case"/>
    <xsl:variable name="setup" select="."/>
    <xsl:variable name="prefix" select="concat($kind, '-', $s, '-', $c, '-', $v)"/>
    <xsl:variable name="parts">
      <xsl:choose>
        <xsl:when test="$kind = 'bladeToBlade'">meshes hubs shrouds field heights</xsl:when>
        <xsl:otherwise>meshes field</xsl:otherwise>
      </xsl:choose>
    </xsl:variable>
    <xsl:variable name="toggle">
      <xsl:call-template name="setup-toggle">
        <xsl:with-param name="prefix" select="$prefix"/>
        <xsl:with-param name="parts" select="$parts"/>
      </xsl:call-template>
    </xsl:variable>
    <xsl:variable name="T"><xsl:call-template name="stage"><xsl:with-param name="case" select="$case"/></xsl:call-template></xsl:variable>
    <xsl:variable name="points" select="$case/efficiency/speedline[$s]/point"/>
    <div>
      <table>
        <tbody>
          <tr><td colspan="2"><a href="#" onclick="{$toggle}">Report #<xsl:value-of select="$c"/>: Setup #<xsl:value-of select="$v"/></a></td></tr>
          <tr id="{$prefix}-meshes" style="display:none"><td>Meshes:</td><td><xsl:value-of select="meshes"/></td></tr>
          <xsl:if test="$kind = 'bladeToBlade'">
            <tr id="{$prefix}-hubs" style="display:none"><td>Hub patches:</td><td><xsl:value-of select="hubs"/></td></tr>
            <tr id="{$prefix}-shrouds" style="display:none"><td>Shroud patches:</td><td><xsl:value-of select="shrouds"/></td></tr>
          </xsl:if>
          <tr id="{$prefix}-field" style="display:none"><td>Field:</td><td><xsl:value-of select="field"/></td></tr>
          <xsl:if test="$kind = 'bladeToBlade'">
            <tr id="{$prefix}-heights" style="display:none"><td>Span:</td>
              <td><xsl:for-each select="height"><xsl:value-of select="."/>&nbsp;</xsl:for-each></td></tr>
          </xsl:if>
        </tbody>
      </table>
    </div>
    <div id="{$prefix}-figures" style="display:none; text-align:center">
      <xsl:for-each select="$points">
        <xsl:variable name="p" select="position()"/>
        <xsl:choose>
          <xsl:when test="$kind = 'bladeToBlade'">
            <xsl:for-each select="$setup/height">
              <xsl:call-template name="zoom-figure-simple">
                <xsl:with-param name="ic" select="$c"/>
                <xsl:with-param name="id" select="concat('bladeToBladeView', $T, '-', $s, '-', $p, '-', $v, '-', position())"/>
              </xsl:call-template>
            </xsl:for-each>
          </xsl:when>
          <xsl:otherwise>
            <xsl:call-template name="zoom-figure-simple">
              <xsl:with-param name="ic" select="$c"/>
              <xsl:with-param name="id" select="concat('circMean', $T, '-', $s, '-', $p, '-', $v)"/>
            </xsl:call-template>
          </xsl:otherwise>
        </xsl:choose>
      </xsl:for-each>
    </div>
    <p id="{$prefix}-collapse" style="display:none; text-align:right">
      <a href="#" onclick="{$toggle}">Collapse Setup #<xsl:value-of select="$v"/></a>
    </p>
  </xsl:template>

  <xsl:template match="sections/bladeToBladeView">
    <xsl:param name="iSpeedline"/>
    <xsl:call-template name="table-section">
      <xsl:with-param name="body">
        <div class="12u 12u$(medium)">
          <header class="major"><h2>Blade to Blade View</h2></header>
          <xsl:for-each select="$cases">
            <xsl:variable name="case" select="."/>
            <xsl:variable name="c" select="position()"/>
            <xsl:for-each select="bladeToBladeView">
              <xsl:call-template name="view-setup">
                <xsl:with-param name="kind" select="'bladeToBlade'"/>
                <xsl:with-param name="s" select="$iSpeedline"/>
                <xsl:with-param name="c" select="$c"/>
                <xsl:with-param name="v" select="position()"/>
                <xsl:with-param name="case" select="$case"/>
              </xsl:call-template>
            </xsl:for-each>
          </xsl:for-each>
        </div>
      </xsl:with-param>
    </xsl:call-template>
  </xsl:template>

  <xsl:template match="sections/circMean">
    <xsl:param name="iSpeedline"/>
    <xsl:call-template name="table-section">
      <xsl:with-param name="body">
        <div class="12u 12u$(medium)">
          <header class="major"><h2>Circ Mean</h2></header>
          <xsl:for-each select="$cases">
            <xsl:variable name="case" select="."/>
            <xsl:variable name="c" select="position()"/>
            <xsl:for-each select="circMean">
              <xsl:call-template name="view-setup">
                <xsl:with-param name="kind" select="'circMean'"/>
                <xsl:with-param name="s" select="$iSpeedline"/>
                <xsl:with-param name="c" select="$c"/>
                <xsl:with-param name="v" select="position()"/>
                <xsl:with-param name="case" select="$case"/>
              </xsl:call-template>
            </xsl:for-each>
          </xsl:for-each>
        </div>
      </xsl:with-param>
    </xsl:call-template>
  </xsl:template>
</xsl:stylesheet>
